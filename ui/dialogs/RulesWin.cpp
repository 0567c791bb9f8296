/*
 * Turns the rules into HTML once, when the window is made; an open window does not follow later
 * changes.
 */
#include "ui/dialogs/RulesWin.h"
#include "ui_RulesWin.h"

#include "ui/text/RulesText.h"

TRulesFrm::TRulesFrm(const TRules& rules, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TRulesFrm>()) {
    ui->setupUi(this);
    ui->RulesText->setHtml(RulesHtml(rules));
    connect(ui->CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
}

TRulesFrm::~TRulesFrm() = default;
