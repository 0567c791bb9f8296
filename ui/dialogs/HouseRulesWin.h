// The dialog of a rule set of the player's own: every number of the rules, each gate and penalty
// on or off, and a live check that names what cannot be played and keeps OK off until it can.
#pragma once

#include "engine/Rules.h"

#include <QDialog>

#include <memory>

namespace Ui {
class THouseRulesFrm;
}

class THouseRulesFrm : public QDialog {
    Q_OBJECT

public:
    explicit THouseRulesFrm(QWidget* parent = nullptr);
    ~THouseRulesFrm() override;

    /// Shows `rules` in the fields.
    void ShowRules(const TRules& rules);
    /// The rules as the fields hold them, checked or not.
    TRules Rules() const;

private:
    /// Checks the rules after each change: the fault in words, OK only for rules that can be
    /// played, and each switched-off part's fields off.
    void CheckNow();

    std::unique_ptr<Ui::THouseRulesFrm> ui;
};
