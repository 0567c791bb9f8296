// The Help window with the rules of the game: a scrollable text and a Close button.
#pragma once

#include "ui_RulesWin.h"

#include <QDialog>

class TRulesFrm : public QDialog, public Ui::TRulesFrm {
    Q_OBJECT

public:
    explicit TRulesFrm(QWidget* parent = nullptr);
};
