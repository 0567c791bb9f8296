/*
 * Lets the player edit a rule set in number boxes and check boxes. ShowRules fills the fields and
 * Rules reads them back; the dialog keeps no rule set besides them. A change in any box leads to
 * CheckNow, which greys out the numbers of switched-off parts, tells the fault and sets OK. The
 * caller shows the rules to start from, runs the dialog and reads Rules once it is accepted.
 */
#include "ui/dialogs/HouseRulesWin.h"
#include "ui_HouseRulesWin.h"

#include "ui/text/HouseRulesText.h"

#include <QCheckBox>
#include <QLayout>
#include <QSpinBox>

#include <utility>

THouseRulesFrm::THouseRulesFrm(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::THouseRulesFrm>()) {
    ui->setupUi(this);
    // Totals and penalties go in the rules' step; a gate's end is one less than a step, so the
    // same step from there keeps it so. The winning total sets every other field's bound, which
    // the check names; the boxes only keep the numbers within the game's widest bounds.
    ui->WinningTotal->setRange(LowestWinningTotal, HighestWinningTotal);
    // Zero is allowed here even where the rules may refuse it: the range only limits what can be
    // typed, and CheckNow judges the numbers together.
    for (QSpinBox* points : {ui->EntryScore, ui->SecondGateLow, ui->SecondGateHigh,
                             ui->MidWayGateLow, ui->MidWayGateHigh, ui->FinalGateLow,
                             ui->FinalGateException, ui->MinusPenalty, ui->OvertakePenalty}) {
        points->setRange(0, HighestWinningTotal);
    }
    for (QSpinBox* points : findChildren<QSpinBox*>()) {
        points->setSingleStep(PointStep);
        connect(points, &QSpinBox::valueChanged, this, &THouseRulesFrm::CheckNow);
    }
    // Each number is spoken by the name the check gives its field.
    const std::pair<QSpinBox*, TRuleField> fields[] = {
        {ui->WinningTotal, TRuleField::WinningTotal},
        {ui->EntryScore, TRuleField::EntryScore},
        {ui->SecondGateLow, TRuleField::SecondGateLow},
        {ui->SecondGateHigh, TRuleField::SecondGateHigh},
        {ui->MidWayGateLow, TRuleField::MidWayGateLow},
        {ui->MidWayGateHigh, TRuleField::MidWayGateHigh},
        {ui->FinalGateLow, TRuleField::FinalGateLow},
        {ui->FinalGateException, TRuleField::FinalGateException},
        {ui->MinusLimit, TRuleField::MinusLimit},
        {ui->MinusPenalty, TRuleField::MinusPenalty},
        {ui->OvertakePenalty, TRuleField::OvertakePenalty},
    };
    for (const auto& [box, field] : fields) {
        box->setAccessibleName(RuleFieldName(field));
    }
    // A limit of 0 cannot be entered. The step must be set after the loop over all number boxes,
    // which gave this one PointStep too: from 3 the arrow now leads to 4.
    ui->MinusLimit->setRange(1, HighestMinusLimit);
    ui->MinusLimit->setSingleStep(1);
    for (QCheckBox* part : findChildren<QCheckBox*>()) {
        connect(part, &QCheckBox::toggled, this, &THouseRulesFrm::CheckNow);
    }
    // Both buttons only close the dialog with a result. Cancelled edits stay in the fields until
    // the next ShowRules overwrites them.
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Comes after the ranges, because setValue cuts a number to the range its box has at that
    // moment.
    ShowRules(TRules::Designed());
}

// Defined here because the header only declares Ui::THouseRulesFrm, and unique_ptr needs the
// complete type to delete it.
THouseRulesFrm::~THouseRulesFrm() = default;

// Each field that changes sends its own signal, so CheckNow can run on a mix of old and new rules
// on the way. The call at the end judges the whole set, and is the only one when the fields
// already held these values.
void THouseRulesFrm::ShowRules(const TRules& rules) {
    ui->WinningTotal->setValue(rules.WinningTotal);
    ui->EntryScore->setValue(rules.EntryScore);
    ui->SecondGate->setChecked(rules.SecondGate.On);
    ui->SecondGateLow->setValue(rules.SecondGate.Low);
    ui->SecondGateHigh->setValue(rules.SecondGate.High);
    ui->MidWayGate->setChecked(rules.MidWayGate.On);
    ui->MidWayGateLow->setValue(rules.MidWayGate.Low);
    ui->MidWayGateHigh->setValue(rules.MidWayGate.High);
    ui->FinalGate->setChecked(rules.FinalGateOn);
    ui->FinalGateLow->setValue(rules.FinalGateLow);
    ui->FinalGateException->setValue(rules.FinalGateException);
    ui->MinusesCount->setChecked(rules.MinusesCount);
    ui->MinusLimit->setValue(rules.MinusLimit);
    ui->MinusPenalty->setValue(rules.MinusPenalty);
    ui->OvertakingCosts->setChecked(rules.OvertakingCosts);
    ui->OvertakePenalty->setValue(rules.OvertakePenalty);
    CheckNow();
}

// The numbers of a switched-off part are read as well. A disabled box keeps its value, so a gate
// turned off and on again has its old bounds.
TRules THouseRulesFrm::Rules() const {
    TRules rules;
    rules.WinningTotal = ui->WinningTotal->value();
    rules.EntryScore = ui->EntryScore->value();
    rules.SecondGate = {ui->SecondGate->isChecked(), ui->SecondGateLow->value(),
                        ui->SecondGateHigh->value()};
    rules.MidWayGate = {ui->MidWayGate->isChecked(), ui->MidWayGateLow->value(),
                        ui->MidWayGateHigh->value()};
    rules.FinalGateOn = ui->FinalGate->isChecked();
    rules.FinalGateLow = ui->FinalGateLow->value();
    rules.FinalGateException = ui->FinalGateException->value();
    rules.MinusesCount = ui->MinusesCount->isChecked();
    rules.MinusLimit = ui->MinusLimit->value();
    rules.MinusPenalty = ui->MinusPenalty->value();
    rules.OvertakingCosts = ui->OvertakingCosts->isChecked();
    rules.OvertakePenalty = ui->OvertakePenalty->value();
    return rules;
}

// Runs on every change, so it sets each state afresh from the fields. The winning total and the
// entry score belong to no part and stay enabled.
void THouseRulesFrm::CheckNow() {
    const auto follow = [](const QCheckBox* part, std::initializer_list<QWidget*> fields) {
        for (QWidget* field : fields) {
            field->setEnabled(part->isChecked());
        }
    };
    follow(ui->SecondGate, {ui->SecondGateLow, ui->SecondGateTo, ui->SecondGateHigh});
    follow(ui->MidWayGate, {ui->MidWayGateLow, ui->MidWayGateTo, ui->MidWayGateHigh});
    follow(ui->FinalGate, {ui->FinalGateLow, ui->FinalGateExceptionLbl, ui->FinalGateException});
    follow(ui->MinusesCount, {ui->MinusLimit, ui->MinusPenaltyLbl, ui->MinusPenalty});
    follow(ui->OvertakingCosts, {ui->OvertakePenalty});
    // An empty result means no fault; it decides the line's words, its colour and OK together. The
    // empty style sheet takes the red away once the rules can be played.
    const std::optional<TRulesFault> fault = CheckRules(Rules());
    ui->FaultLbl->setText(RulesCheckLine(fault));
    ui->FaultLbl->setStyleSheet(fault ? QStringLiteral("color: #C00000;") : QString());
    ui->OkBtn->setEnabled(!fault);
    // A longer line takes more rows at once, not only once the layout's turn comes.
    layout()->activate();
}
