/*
 * Writes decimals and percentages in one shared locale, which UseNumberLocale replaces for every
 * later call.
 */
#include "ui/text/NumberText.h"

#include <QCoreApplication>

namespace {

struct NumberText {
    Q_DECLARE_TR_FUNCTIONS(NumberText)
};

QLocale WithoutGroups(QLocale locale) {
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

// The static is made on first use, so texts written before any choice of language get the C
// locale's decimal point.
QLocale& Numbers() {
    static QLocale numbers = QLocale::c();
    return numbers;
}

} // namespace

void UseNumberLocale(const QLocale& locale) {
    Numbers() = WithoutGroups(locale);
}

QLocale NumberLocale() {
    return Numbers();
}

QString DecimalText(double value, int decimals) {
    return Numbers().toString(value, 'f', decimals);
}

QString PercentText(double fraction, int decimals) {
    // A fraction of 0.0772 with two decimals gives 7.72.
    return NumberText::tr("%1 %", "a percentage").arg(DecimalText(fraction * 100, decimals));
}
