/*
 * Hands a message box to the hook when one is set, and otherwise shows it as a modal Qt box. Both
 * public functions share one hook object, tested before any widget is built.
 */
#include "platform/SysMessageBox.h"

#include <QMessageBox>
#include <QString>

#include <utility>

namespace {

SysMessageBoxHook& Hook() {
    static SysMessageBoxHook hook;
    return hook;
}

QMessageBox::Icon ToQtIcon(SysBoxIcon icon) {
    switch (icon) {
    case SysBoxIcon::Warning:
        return QMessageBox::Warning;
    case SysBoxIcon::Information:
        return QMessageBox::Information;
    case SysBoxIcon::Error:
        break;
    }
    return QMessageBox::Critical;
}

// Our texts break lines with a lone carriage return; Qt's label wants a line feed.
QString ForDisplay(const std::string& text) {
    QString shown = QString::fromStdString(text);
    // Pairs go first; the other order would turn each CR LF into two line feeds.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

} // namespace

void ShowSysMessageBox(const std::string& caption, const std::string& text, SysBoxIcon icon) {
    if (Hook()) {
        Hook()(caption, text, icon);
        return;
    }
    QMessageBox box(ToQtIcon(icon), QString::fromStdString(caption), ForDisplay(text),
                    QMessageBox::Ok, nullptr);
    // Otherwise Qt guesses the format and may render a text with tags as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void SetSysMessageBoxHook(SysMessageBoxHook hook) {
    Hook() = std::move(hook);
}
