// The Help menu: the rules of the game and the two about boxes.
#include "MainParts.h"
#include "Mainwin.h"
#include "ui_Mainwin.h"

#include "AboutBoxes.h"
#include "RulesWin.h"

void TMainFrm::Rules1Click() {
    // Made for each showing, like the message boxes: nothing of it needs to outlive the read.
    TRulesFrm rules(this);
    rules.exec();
}

void TMainFrm::AboutJorvalen1Click() {
    ShowAboutJorvalen(this);
}

void TMainFrm::AboutMostrel1Click() {
    ShowAboutMostrel(this);
}
