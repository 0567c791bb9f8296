/*
 * Keeps the seats' fields in step with the chosen number of players and turns the controls into
 * values for the caller. Both ways out set Cancelled before the dialog closes, so it can be read
 * once exec returns.
 */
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
    // Sets the fields for the initial choice, as no button has toggled since the connections were
    // made.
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
    // An index out of range picks the nearest item: 5 checks FourPlayers.
    items[std::clamp(index, 0, 2)]->setChecked(true);
}

void TStartGameFrm::NumOfPlayersClick() {
    const int index = NumOfPlayersIndex();
    Name3->setEnabled(index >= 1);
    Name4->setEnabled(index == 2);
    // Each seat's choice follows its name field.
    PlayedBy3->setEnabled(index >= 1);
    PlayedBy4->setEnabled(index == 2);
}

TSeats TStartGameFrm::Seats() const {
    const QComboBox* const choices[] = {PlayedBy1, PlayedBy2, PlayedBy3, PlayedBy4};
    TSeats seats;
    // A box with nothing selected has index -1, which becomes 0.
    for (int p = 1; p <= MaxPlayers; ++p) {
        // The items are in the order of TPlayedBy.
        seats[p] = static_cast<TPlayedBy>(std::clamp(choices[p - 1]->currentIndex(), 0, 3));
    }
    return seats;
}

void TStartGameFrm::Button1Click() {
    Cancelled = false;
    accept();
}

void TStartGameFrm::Button2Click() {
    reject();
}

// QDialog sends Escape here, and Button2Click arrives here too.
void TStartGameFrm::reject() {
    Cancelled = true;
    QDialog::reject();
}
