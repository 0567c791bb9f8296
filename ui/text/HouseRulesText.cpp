/*
 * Words a rule set for the dialogs and the main window. RuleFieldName supplies the field names,
 * RulesFaultText builds a fault around one, and RulesCheckLine wraps that in a full sentence.
 * RulesTitle finds the name of the whole set, which MainWindowTitle appends; under the designed
 * rules the window's title and the minus caption come back unchanged.
 */
#include "ui/text/HouseRulesText.h"

#include <QCoreApplication>

#include <array>

namespace {

// The context of this file's texts, as the translation files name it.
struct HouseRulesText {
    Q_DECLARE_TR_FUNCTIONS(HouseRulesText)
};

// In the order of TRuleField.
constexpr std::array<const char*, 11> FieldNames = {
    QT_TRANSLATE_NOOP("HouseRulesText", "winning total"),
    QT_TRANSLATE_NOOP("HouseRulesText", "entry score"),
    QT_TRANSLATE_NOOP("HouseRulesText", "start of the Second gate"),
    QT_TRANSLATE_NOOP("HouseRulesText", "end of the Second gate"),
    QT_TRANSLATE_NOOP("HouseRulesText", "start of the Mid-way gate"),
    QT_TRANSLATE_NOOP("HouseRulesText", "end of the Mid-way gate"),
    QT_TRANSLATE_NOOP("HouseRulesText", "start of the Final gate"),
    QT_TRANSLATE_NOOP("HouseRulesText", "total allowed in the Final gate"),
    QT_TRANSLATE_NOOP("HouseRulesText", "minus limit"),
    QT_TRANSLATE_NOOP("HouseRulesText", "penalty for the minus limit"),
    QT_TRANSLATE_NOOP("HouseRulesText", "penalty for being overtaken"),
};

} // namespace

QString RuleFieldName(TRuleField field) {
    // The enum value is the index, so a field added to TRuleField needs its name at the same
    // position; at() throws for a value past the end.
    return HouseRulesText::tr(FieldNames.at(static_cast<std::size_t>(field)));
}

QString RulesFaultText(const TRulesFault& fault) {
    const QString field = RuleFieldName(fault.Field);
    if (fault.Kind == TRulesFault::TKind::NotAStep) {
        // These two fields are the last totals inside their gates, so the total after them must be
        // the multiple: with a step of 5, an end of 299 fits because 300 does.
        return fault.Field == TRuleField::SecondGateHigh ||
                       fault.Field == TRuleField::MidWayGateHigh
                   ? HouseRulesText::tr("the %1 is %2, not one less than a multiple of %3")
                         .arg(field, QString::number(fault.Value), QString::number(PointStep))
                   : HouseRulesText::tr("the %1 is %2, not a multiple of %3")
                         .arg(field, QString::number(fault.Value), QString::number(PointStep));
    }
    // Any other kind is told as a value outside Min to Max.
    return HouseRulesText::tr("the %1 is %2, not %3 to %4")
        .arg(field, QString::number(fault.Value), QString::number(fault.Min),
             QString::number(fault.Max));
}

QString RulesTitle(const TRules& rules) {
    if (const TRulesPresetInfo* preset = PresetOf(rules)) {
        // Preset titles are looked up in the context "Rules", not in this file's own.
        return QCoreApplication::translate("Rules", preset->Title);
    }
    return HouseRulesText::tr("House rules");
}

QString RulesCheckLine(const std::optional<TRulesFault>& fault) {
    if (!fault) {
        return HouseRulesText::tr("These rules can be played.");
    }
    return HouseRulesText::tr("These rules cannot be played: %1.").arg(RulesFaultText(*fault));
}

QString CustomRulesItem() {
    return HouseRulesText::tr("Custom…");
}

QString MainWindowTitle(const QString& title, const TRules& rules) {
    if (rules.IsDesigned()) {
        return title;
    }
    // The second string is a note that tells translators what the places hold; it is also part of
    // the lookup, so changing it loses existing translations.
    return HouseRulesText::tr("%1 — %2", "the program's title, then the rules' title")
        .arg(title, RulesTitle(rules));
}

QString MinusesCaption(const QString& designed, const TRules& rules) {
    if (rules.IsDesigned()) {
        return designed;
    }
    // The limit and the penalty have no effect in this case, so they are left out.
    if (!rules.MinusesCount) {
        return HouseRulesText::tr("Minuses (none count) :");
    }
    return HouseRulesText::tr("Minuses (%1 for -%2) :")
        .arg(rules.MinusLimit)
        .arg(rules.MinusPenalty);
}
