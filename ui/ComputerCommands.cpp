// The main window's side of the computer players: the Computer Speed menu and its setting.
#include "MainParts.h"
#include "Mainwin.h"
#include "ui_Mainwin.h"

#include <QActionGroup>

namespace {

// Ties a menu action to the speed it stands for. The action is a pointer to member, so the table
// can be constant although the actions exist only once a window has built its ui.
struct TSpeedItem {
    QAction* Ui::TMainFrm::*Action;
    TComputerSpeed Speed;
};

constexpr TSpeedItem SpeedItems[] = {
    {&Ui::TMainFrm::Slow1, TComputerSpeed::Slow},
    {&Ui::TMainFrm::Normal1, TComputerSpeed::Normal},
    {&Ui::TMainFrm::Fast1, TComputerSpeed::Fast},
    {&Ui::TMainFrm::Instant1, TComputerSpeed::Instant},
};

} // namespace

void TMainFrm::ConnectComputerSpeed() {
    auto* group = new QActionGroup(this);
    for (const TSpeedItem& item : SpeedItems) {
        QAction* action = ui.get()->*item.Action;
        group->addAction(action);
        const TComputerSpeed speed = item.Speed;
        connect(action, &QAction::triggered, this,
                [this, speed] { RunCommand([this, speed] { ComputerSpeedClick(speed); }); });
    }
    // Sets a speed before any settings file is read; ReadComputerSpeedOption replaces it later.
    ShowComputerSpeed(TComputerSpeed::Normal);
}

void TMainFrm::ComputerSpeedClick(TComputerSpeed speed) {
    ShowComputerSpeed(speed);
    WriteComputerSpeed(speed);
}

void TMainFrm::ReadComputerSpeedOption() {
    ShowComputerSpeed(ReadComputerSpeed());
}

// setChecked does not emit triggered, so showing a speed never runs ComputerSpeedClick and writes
// nothing back to the settings.
void TMainFrm::ShowComputerSpeed(TComputerSpeed speed) {
    for (const TSpeedItem& item : SpeedItems) {
        (ui.get()->*item.Action)->setChecked(item.Speed == speed);
    }
    parts_->Computer.SetPace(PaceOf(speed));
}
