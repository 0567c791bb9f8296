// The new-game dialog: the number of players, their names, who plays each seat and the rules.
// One instance lives for the whole run and keeps its choices from one game to the next.
#pragma once

#include "engine/FlowEvents.h"
#include "settings/NewGameChoices.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class THouseRulesFrm;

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

    /// The rules chosen: the designed ones, a preset's or the player's own.
    const TRules& Rules() const { return rules_; }

    /// Everything the dialog holds: the number of players, the names as typed (a name still at
    /// its seat's default, in any language, as the designed one), the seats, the rules.
    TNewGameChoices Choices() const;
    /// Shows `choices` in place of what the dialog holds.
    void ShowChoices(const TNewGameChoices& choices);

    /// True when the dialog was last left with Cancel.
    bool Cancelled = false;

public slots:
    void NumOfPlayersClick();
    void Button1Click();
    void Button2Click();
    /// An item of the rules' choice picked: a preset's rules, or the rules' dialog for Custom.
    void RulesChoiceClick(int index);

    /// Escape leaves the dialog as Cancel does: what was edited since it opened is dropped.
    void reject() override;

protected:
    /// Notes what the dialog holds as it opens, for Cancel to go back to.
    void showEvent(QShowEvent* event) override;

private:
    /// Lists the presets, the player's own rules when they are chosen, and Custom, with the
    /// chosen rules' item current.
    void ShowRulesChoice();

    std::unique_ptr<Ui::TStartGameFrm> ui;
    TNewGameChoices opened_;
    TRules rules_;
    /// The dialog of the player's own rules, made on first use and kept, as this one is.
    THouseRulesFrm* custom_ = nullptr;
};

extern TStartGameFrm* StartGameFrm;
