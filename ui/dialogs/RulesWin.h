// The Help window with the rules of the game: a scrollable text and a Close button.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TRulesFrm;
}

class TRulesFrm : public QDialog {
    Q_OBJECT

public:
    explicit TRulesFrm(QWidget* parent = nullptr);
    ~TRulesFrm() override;

private:
    std::unique_ptr<Ui::TRulesFrm> ui;
};
