// The new-game dialog: the number of players, their names and who plays each seat. One instance
// lives for the whole run and keeps its choices from one game to the next.
#pragma once

#include "FlowEvents.h"

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class TStartGameFrm;
}

class TStartGameFrm : public QDialog {
    Q_OBJECT

public:
    explicit TStartGameFrm(QWidget* parent = nullptr);
    ~TStartGameFrm() override;

    /// The selected item of NumOfPlayers: 0, 1 or 2 for two, three or four players.
    int NumOfPlayersIndex() const;

    /// Who plays each seat, as chosen in the "Played by" column.
    TSeats Seats() const;
    /// The texts of the four name fields, seat 1 first, as typed.
    QStringList Names() const;

    /// True when the dialog was last left with Cancel.
    bool Cancelled = false;

public slots:
    void NumOfPlayersClick();
    void Button1Click();
    void Button2Click();

    /// Escape leaves the dialog as Cancel does.
    void reject() override;

private:
    std::unique_ptr<Ui::TStartGameFrm> ui;
};

extern TStartGameFrm* StartGameFrm;
