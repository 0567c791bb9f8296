// The small window beside the game while the Expert's table for a game's house rules is
// computed: how far it is, the time left, and Cancel. It does not hold up the game.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TSolveProgressFrm;
}

class TSolveProgressFrm : public QDialog {
    Q_OBJECT

public:
    explicit TSolveProgressFrm(QWidget* parent = nullptr);
    ~TSolveProgressFrm() override;

    /// `fraction` done (0 to 1) and the seconds still to wait (negative while unknown).
    void ShowProgress(double fraction, double secondsLeft);

signals:
    /// The player asks to stop computing the table.
    void CancelAsked();

private:
    std::unique_ptr<Ui::TSolveProgressFrm> ui;
};
