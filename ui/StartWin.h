// The new-game dialog: the number of players, their names and who plays each seat. One instance
// lives for the whole run and keeps its choices from one game to the next.
#pragma once

#include "FlowEvents.h"
#include "ui_StartWin.h"

#include <QDialog>

class TStartGameFrm : public QDialog, public Ui::TStartGameFrm {
    Q_OBJECT

public:
    explicit TStartGameFrm(QWidget* parent = nullptr);

    /// The selected item of NumOfPlayers: 0, 1 or 2 for two, three or four players.
    int NumOfPlayersIndex() const;
    /// Selects an item of NumOfPlayers, as a click on it would.
    void SetNumOfPlayersIndex(int index);

    /// Who plays each seat, as chosen in the "Played by" column.
    TSeats Seats() const;

    /// True when the dialog was last left with Cancel.
    bool Cancelled = false;

public slots:
    void NumOfPlayersClick();
    void Button1Click();
    void Button2Click();

    /// Escape leaves the dialog as Cancel does.
    void reject() override;
};

extern TStartGameFrm* StartGameFrm;
