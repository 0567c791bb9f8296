#include "ui/dialogs/StartWin.h"
#include "ui_StartWin.h"

#include "engine/Strengths.h"
#include "ui/dialogs/HouseRulesWin.h"
#include "ui/text/GameText.h"
#include "ui/text/HouseRulesText.h"

#include <cstddef>

TStartGameFrm* StartGameFrm = nullptr;

// The frame goes with the window's making: changing the flags once the layout's controls exist
// would take each of them through the main window's style sheets a second time.
TStartGameFrm::TStartGameFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      ui(std::make_unique<Ui::TStartGameFrm>()) {
    ui->setupUi(this);
    setFixedSize(size());
    // Every seat offers the rows of the strengths' table, in its order.
    for (QComboBox* choice : {ui->PlayedBy1, ui->PlayedBy2, ui->PlayedBy3, ui->PlayedBy4}) {
        for (const TStrength& strength : Strengths) {
            choice->addItem(StrengthWord(strength.Title), static_cast<int>(strength.PlayedBy));
        }
    }
    for (QRadioButton* item : {ui->TwoPlayers, ui->ThreePlayers, ui->FourPlayers}) {
        connect(item, &QRadioButton::toggled, this, &TStartGameFrm::NumOfPlayersClick);
    }
    connect(ui->Button1, &QPushButton::clicked, this, &TStartGameFrm::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TStartGameFrm::Button2Click);
    connect(ui->RulesChoice, &QComboBox::activated, this, &TStartGameFrm::RulesChoiceClick);
    NumOfPlayersClick();
    ShowRulesChoice();
}

TStartGameFrm::~TStartGameFrm() = default;

int TStartGameFrm::NumOfPlayersIndex() const {
    if (ui->FourPlayers->isChecked()) {
        return 2;
    }
    return ui->ThreePlayers->isChecked() ? 1 : 0;
}

void TStartGameFrm::NumOfPlayersClick() {
    const int index = NumOfPlayersIndex();
    ui->Name3->setEnabled(index >= 1);
    ui->Name4->setEnabled(index == 2);
    // Each seat's choice follows its name field.
    ui->PlayedBy3->setEnabled(index >= 1);
    ui->PlayedBy4->setEnabled(index == 2);
}

TSeats TStartGameFrm::Seats() const {
    const QComboBox* const choices[] = {ui->PlayedBy1, ui->PlayedBy2, ui->PlayedBy3, ui->PlayedBy4};
    TSeats seats;
    for (int p = 1; p <= MaxPlayers; ++p) {
        // Each item carries its strength; a seat without a choice is a person's.
        const QVariant strength = choices[p - 1]->currentData();
        seats[p] =
            strength.isValid() ? static_cast<TPlayedBy>(strength.toInt()) : TPlayedBy::Person;
    }
    return seats;
}

QStringList TStartGameFrm::Names() const {
    return {ui->Name1->text(), ui->Name2->text(), ui->Name3->text(), ui->Name4->text()};
}

void TStartGameFrm::ShowRulesChoice() {
    // Each item holds the number of its preset; the player's own rules and Custom hold none.
    ui->RulesChoice->clear();
    for (std::size_t k = 0; k < RulesPresets().size(); ++k) {
        ui->RulesChoice->addItem(RulesTitle(RulesPresets()[k].Rules), static_cast<int>(k));
    }
    const TRulesPresetInfo* preset = PresetOf(rules_);
    if (preset == nullptr) {
        ui->RulesChoice->addItem(RulesTitle(rules_));
    }
    ui->RulesChoice->addItem(CustomRulesItem());
    ui->RulesChoice->setCurrentIndex(preset != nullptr
                                         ? static_cast<int>(preset - RulesPresets().data())
                                         : static_cast<int>(RulesPresets().size()));
    ui->RulesChoice->setToolTip(ui->RulesChoice->currentText());
}

void TStartGameFrm::RulesChoiceClick(int index) {
    const QVariant preset = ui->RulesChoice->itemData(index);
    if (preset.isValid()) {
        rules_ = RulesPresets().at(static_cast<std::size_t>(preset.toInt())).Rules;
    } else if (index == ui->RulesChoice->count() - 1) {
        // Made on first use and kept, so that the start of the program does not wait for it. It
        // starts from the rules chosen now, over the middle of this dialog: placed by the program,
        // so that no window manager puts it elsewhere.
        if (custom_ == nullptr) {
            custom_ = new THouseRulesFrm(this);
        }
        custom_->ShowRules(rules_);
        custom_->move(geometry().center() - custom_->rect().center());
        if (custom_->exec() == QDialog::Accepted) {
            rules_ = custom_->Rules();
        }
    }
    ShowRulesChoice();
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
    ShowChoices(opened_);
    QDialog::reject();
}

void TStartGameFrm::showEvent(QShowEvent* event) {
    opened_ = Choices();
    QDialog::showEvent(event);
    // Each opening starts on OK, as the first does: a key pressed at once never changes a field
    // left focused the last time (a seat's Played by, where Down would pick a computer).
    ui->Button1->setFocus(Qt::OtherFocusReason);
}

TNewGameChoices TStartGameFrm::Choices() const {
    TNewGameChoices choices;
    choices.Players = NumOfPlayersIndex() + MinPlayers;
    const QStringList names = Names();
    for (int p = 1; p <= MaxPlayers; ++p) {
        // A name still at the seat's default is kept as the default itself, not as the words
        // of today's language, so that the next start shows it in its own language.
        choices.Names[p] = names[p - 1] == DefaultPlayerName(p)
                               ? TNewGameChoices::DesignedNames()[p]
                               : names[p - 1].toStdString();
    }
    choices.Seats = Seats();
    choices.Rules = rules_;
    return choices;
}

void TStartGameFrm::ShowChoices(const TNewGameChoices& choices) {
    QRadioButton* const counts[] = {ui->TwoPlayers, ui->ThreePlayers, ui->FourPlayers};
    counts[std::clamp(choices.Players, MinPlayers, MaxPlayers) - MinPlayers]->setChecked(true);
    QLineEdit* const names[] = {ui->Name1, ui->Name2, ui->Name3, ui->Name4};
    QComboBox* const seats[] = {ui->PlayedBy1, ui->PlayedBy2, ui->PlayedBy3, ui->PlayedBy4};
    for (int p = 1; p <= MaxPlayers; ++p) {
        // A seat still under its designed name is shown in the player's language.
        const bool designed = choices.Names[p] == TNewGameChoices::DesignedNames()[p];
        names[p - 1]->setText(designed ? DefaultPlayerName(p)
                                       : QString::fromStdString(choices.Names[p]));
        seats[p - 1]->setCurrentIndex(
            std::max(0, seats[p - 1]->findData(static_cast<int>(choices.Seats[p]))));
    }
    NumOfPlayersClick();
    rules_ = choices.Rules;
    ShowRulesChoice();
}
