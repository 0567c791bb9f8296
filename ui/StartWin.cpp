#include "StartWin.h"

#include <algorithm>

TStartGameFrm* StartGameFrm = nullptr;

TStartGameFrm::TStartGameFrm(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(size());
    for (QRadioButton* item : {TwoPlayers, ThreePlayers, FourPlayers}) {
        connect(item, &QRadioButton::toggled, this, &TStartGameFrm::NumOfPlayersClick);
    }
    connect(Button1, &QPushButton::clicked, this, &TStartGameFrm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TStartGameFrm::Button2Click);
    NumOfPlayersClick();
}

int TStartGameFrm::NumOfPlayersIndex() const {
    if (FourPlayers->isChecked()) {
        return 2;
    }
    return ThreePlayers->isChecked() ? 1 : 0;
}

void TStartGameFrm::SetNumOfPlayersIndex(int index) {
    QRadioButton* items[] = {TwoPlayers, ThreePlayers, FourPlayers};
    items[std::clamp(index, 0, 2)]->setChecked(true);
}

void TStartGameFrm::NumOfPlayersClick() {
    const int index = NumOfPlayersIndex();
    Name3->setEnabled(index >= 1);
    Name4->setEnabled(index == 2);
}

void TStartGameFrm::Button1Click() {
    Cancelled = false;
    accept();
}

void TStartGameFrm::Button2Click() {
    reject();
}

void TStartGameFrm::reject() {
    Cancelled = true;
    QDialog::reject();
}
