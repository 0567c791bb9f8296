/*
 * Shows how far a computation has come and passes on the wish to stop it; the computing itself is
 * done elsewhere.
 */
#include "ui/dialogs/SolveProgressWin.h"
#include "ui_SolveProgressWin.h"

#include "ui/text/ExpertTableText.h"

#include <QPushButton>

#include <algorithm>
#include <cmath>

TSolveProgressFrm::TSolveProgressFrm(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TSolveProgressFrm>()) {
    ui->setupUi(this);
    // Starts at nothing done, with the time left unknown.
    ShowProgress(0.0, -1.0);
    connect(ui->CancelBtn, &QPushButton::clicked, this, [this] {
        emit CancelAsked();
        hide();
    });
}

TSolveProgressFrm::~TSolveProgressFrm() = default;

void TSolveProgressFrm::ShowProgress(double fraction, double secondsLeft) {
    // In thousandths, rounded: 0.4567 gives 457, and 1.2 is held at 1000.
    const int permille = static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * 1000));
    ui->Progress->setValue(permille);
    ui->TimeLeft->setText(SolveTimeLeftText(secondsLeft));
}
