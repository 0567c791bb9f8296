/*
 * Shows the rules as rich text; the button closes the dialog.
 */
#include "RulesWin.h"

#include "RulesText.h"

TRulesFrm::TRulesFrm(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    RulesText->setHtml(RulesHtml());
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
}
