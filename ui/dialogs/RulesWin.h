// The Help window with the rules of the game: a scrollable text and a Close button.
#pragma once

#include "engine/Rules.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TRulesFrm;
}

class TRulesFrm : public QDialog {
    Q_OBJECT

public:
    /// Shows `rules`: the game's, or the designed ones when no game runs.
    explicit TRulesFrm(const TRules& rules, QWidget* parent = nullptr);
    ~TRulesFrm() override;

private:
    std::unique_ptr<Ui::TRulesFrm> ui;
};
