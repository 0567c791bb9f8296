/*
 * Runs the options dialog between the settings file and the choosers it opens. Values picked
 * through choosers are held mainly in Choices, while the on/off options live in the check boxes
 * until CollectOptions merges both for saving. Ticking a standard box disables the matching button
 * and overwrites the values behind it, and since these rules also run when code sets a box, saved
 * values have to be stored after the boxes are set. OK writes the merged options, and Cancel reads
 * the file again before it closes the dialog.
 */
#include "settings/windows/OptionsWin.h"
#include "settings/windows/BackSWin.h"
#include "ui_OptionsWin.h"

#include "cards/windows/CardBack.h"
#include "cards/windows/CardSWin.h"
#include "platform/AppErrorBox.h"
#include "settings/QemSettings.h"
#include "settings/words/OptionsWords.h"

TOptionsFrm* OptionsFrm = nullptr;

namespace {

// The standard colours of the four background rows, as settings colour codes.
constexpr std::uint32_t StdProgBackColor = 0x00FFFF;    // yellow
// Red sits in the lowest byte, so 0x000080 is red 128 alone; 0x800000 would be a dark blue.
constexpr std::uint32_t StdScoreBackColor = 0x000080;   // maroon
constexpr std::uint32_t StdCardBackColor = 0x808080;    // grey
constexpr std::uint32_t StdPlScoreBackColor = 0x808000; // teal

constexpr std::array<std::uint8_t, 6> StandardCards{1, 2, 3, 4, 5, 6};

} // namespace

TOptionsFrm::TOptionsFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      ui(std::make_unique<Ui::TOptionsFrm>()) {
    ui->setupUi(this);
    setFixedSize(589, 367);
    // Connected before any saved value goes in, so that setting the boxes below also enables or
    // disables their buttons.
    ConnectRules();
    // Start from the saved settings, so that OK at once writes back what was there. An
    // unreadable file is left for OK and Cancel to report; the defaults serve until then.
    TSavedOptions saved;
    try {
        saved = ReadSettings();
    } catch (const EFileError&) {
        saved = TSavedOptions{};
    }
    ApplySavedChoices(saved);
    // After the check boxes, whose rules put the standard colours in place as they switch.
    Choices = saved;
}

TOptionsFrm::~TOptionsFrm() = default;

// Cancel is the dialog's way out; Escape does nothing unless a reload failed, when it closes
// the dialog as the renamed Cancel button does.
void TOptionsFrm::reject() {
    if (closeWithoutReload) {
        done(QDialog::Rejected);
    }
}

void TOptionsFrm::showEvent(QShowEvent* event) {
    // Each showing starts with a Cancel that reloads, so a file that could not be read last time
    // gets another try.
    OfferCloseWithoutReload(false);
    QDialog::showEvent(event);
}

// Flag, text and tip change together here, so the button's label keeps matching what
// CancelBtnClick will do.
void TOptionsFrm::OfferCloseWithoutReload(bool offer) {
    closeWithoutReload = offer;
    ui->CancelBtn->setText(OptionsCancelText(offer));
    ui->CancelBtn->setToolTip(OptionsCancelTip(offer));
}

void TOptionsFrm::UseChoosers(TBackSelectFrm* backgrounds, TCardSelectFrm* cards,
                              TForm2* cardBacks) {
    backgrounds_ = backgrounds;
    cards_ = cards;
    cardBacks_ = cardBacks;
}

void TOptionsFrm::ConnectRules() {
    // Check boxes use toggled, which also fires when setChecked changes the state from code; the
    // buttons use clicked, which needs a real press. The rules rely on this when saved options are
    // applied and when one box ticks the others.
    connect(ui->UseStdBackgrounds, &QCheckBox::toggled, this, &TOptionsFrm::UseStdBackgroundsClick);
    connect(ui->UseStdCards, &QCheckBox::toggled, this, &TOptionsFrm::UseStdCardsClick);
    connect(ui->StdProgBack, &QCheckBox::toggled, this, &TOptionsFrm::StdProgBackClick);
    connect(ui->StdScoreBack, &QCheckBox::toggled, this, &TOptionsFrm::StdScoreBackClick);
    connect(ui->StdCardBack, &QCheckBox::toggled, this, &TOptionsFrm::StdCardBackClick);
    connect(ui->StdPlScoreBack, &QCheckBox::toggled, this, &TOptionsFrm::StdPlScoreBackClick);
    connect(ui->ProgBackBtn, &QPushButton::clicked, this, &TOptionsFrm::ProgBackBtnClick);
    connect(ui->ScoreBackBtn, &QPushButton::clicked, this, &TOptionsFrm::ScoreBackBtnClick);
    connect(ui->CardBackBtn, &QPushButton::clicked, this, &TOptionsFrm::CardBackBtnClick);
    connect(ui->PlScorBackBtn, &QPushButton::clicked, this, &TOptionsFrm::PlScorBackBtnClick);
    connect(ui->ChooseCardsBtn, &QPushButton::clicked, this, &TOptionsFrm::ChooseCardsBtnClick);
    connect(ui->CardBacksBtn, &QPushButton::clicked, this, &TOptionsFrm::CardBacksBtnClick);
    connect(ui->OkBtn, &QPushButton::clicked, this, &TOptionsFrm::OkBtnClick);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &TOptionsFrm::CancelBtnClick);
}

void TOptionsFrm::ApplySavedChoices(const TSavedOptions& saved) {
    ui->UseSoundEffects->setChecked(saved.SoundEffects);
    ui->StdProgBack->setChecked(saved.StdProgBack);
    ui->StdCardBack->setChecked(saved.StdCardBack);
    ui->StdPlScoreBack->setChecked(saved.StdPlScoreBack);
    ui->UseStdCards->setChecked(saved.StdCards);
    ui->UseCardAnims->setChecked(saved.CardAnims);
    ui->StdScoreBack->setChecked(saved.StdScoreBack);
    // Stored after UseStdCards is set, because ticking that box puts cards 1 to 6 into Choices and
    // would overwrite the saved set.
    Choices.Cards = saved.Cards;
    Choices.CardBack = saved.CardBack;
}

TSavedOptions TOptionsFrm::CollectOptions() const {
    // Starting from a copy of Choices carries along the values that have no check box. The on/off
    // flags in that copy may be out of date, since toggling a box does not write its flag to
    // Choices, so each is then taken from its widget.
    TSavedOptions options = Choices;
    options.SoundEffects = ui->UseSoundEffects->isChecked();
    options.StdProgBack = ui->StdProgBack->isChecked();
    options.StdCardBack = ui->StdCardBack->isChecked();
    options.StdPlScoreBack = ui->StdPlScoreBack->isChecked();
    options.StdScoreBack = ui->StdScoreBack->isChecked();
    options.StdCards = ui->UseStdCards->isChecked();
    options.CardAnims = ui->UseCardAnims->isChecked();
    return options;
}

void TOptionsFrm::SaveOptions() {
    WriteSettings(CollectOptions());
}

// Shared by the four background rows; the list of pointers lets the score row reset two colours at
// once. Unticking only enables the button and does not bring an earlier colour back: ticking and
// unticking the program row leaves 0x00FFFF until another colour is chosen.
void TOptionsFrm::StandardRowRule(const QCheckBox* box, QPushButton* button,
                                  std::initializer_list<std::uint32_t*> colours,
                                  std::uint32_t standard) {
    button->setEnabled(!box->isChecked());
    if (box->isChecked()) {
        for (std::uint32_t* colour : colours) {
            *colour = standard;
        }
    }
}

void TOptionsFrm::StdProgBackClick() {
    StandardRowRule(ui->StdProgBack, ui->ProgBackBtn, {&Choices.ProgBackColor}, StdProgBackColor);
}

void TOptionsFrm::StdScoreBackClick() {
    StandardRowRule(ui->StdScoreBack, ui->ScoreBackBtn,
                    {&Choices.ScoreBackColor1, &Choices.ScoreBackColor2}, StdScoreBackColor);
}

void TOptionsFrm::StdCardBackClick() {
    StandardRowRule(ui->StdCardBack, ui->CardBackBtn, {&CardBackColor}, StdCardBackColor);
}

void TOptionsFrm::StdPlScoreBackClick() {
    StandardRowRule(ui->StdPlScoreBack, ui->PlScorBackBtn, {&PlScoreBackColor},
                    StdPlScoreBackColor);
}

void TOptionsFrm::UseStdBackgroundsClick() {
    // Unticking only unlocks the panel; the four row boxes stay as they are for the user to change
    // one by one.
    if (!ui->UseStdBackgrounds->isChecked()) {
        ui->Panel2->setEnabled(true);
        return;
    }
    ui->StdPlScoreBack->setChecked(true);
    ui->StdCardBack->setChecked(true);
    ui->StdScoreBack->setChecked(true);
    ui->StdProgBack->setChecked(true);
    ui->Panel2->setEnabled(false);
    // Called directly because toggled does not fire for a row that was already ticked, and its
    // colour may still be a saved one that differs from the standard. For rows that did change,
    // the rule simply runs twice with the same result.
    StdProgBackClick();
    StdScoreBackClick();
    StdCardBackClick();
    StdPlScoreBackClick();
}

void TOptionsFrm::UseStdCardsClick() {
    ui->ChooseCardsBtn->setEnabled(!ui->UseStdCards->isChecked());
    if (ui->UseStdCards->isChecked()) {
        Choices.Cards = StandardCards;
    }
}

// The references let three rows share this code, each passing its own colour, file and kind. A
// solid choice leaves the file name alone and a picture leaves the colour alone, so choosing a
// picture sets the file and kind 2 while the former colour stays. On cancel all three are
// untouched.
void TOptionsFrm::ChooseBackground(std::uint32_t& colour, std::string& file, std::uint8_t& kind) {
    if (backgrounds_ == nullptr) {
        return;
    }
    backgrounds_->exec();
    if (backgrounds_->Cancelled) {
        return;
    }
    if (backgrounds_->BackKind == 1) {
        colour = backgrounds_->BackColor;
    } else if (backgrounds_->BackKind == 2) {
        file = backgrounds_->BackFileName.toStdString();
    }
    // OK in the chooser sets the kind to 1 or 2, so narrowing it to eight bits loses nothing.
    kind = static_cast<std::uint8_t>(backgrounds_->BackKind);
}

void TOptionsFrm::ProgBackBtnClick() {
    ChooseBackground(Choices.ProgBackColor, Choices.ProgBackFile, Choices.ProgBackKind);
}

void TOptionsFrm::CardBackBtnClick() {
    ChooseBackground(CardBackColor, Choices.CardBackFile, Choices.CardBackKind);
}

void TOptionsFrm::PlScorBackBtnClick() {
    ChooseBackground(PlScoreBackColor, Choices.PlScoreBackFile, Choices.PlScoreBackKind);
}

// The score background is always two colours, so the chooser offers no picture meanwhile.
void TOptionsFrm::ScoreBackBtnClick() {
    if (backgrounds_ == nullptr) {
        return;
    }
    backgrounds_->SetTwoColorMode(true);
    backgrounds_->exec();
    if (!backgrounds_->Cancelled) {
        Choices.ScoreBackColor1 = backgrounds_->BackColor;
        Choices.ScoreBackColor2 = backgrounds_->BackColor2;
    }
    // Runs after a cancel as well, because the same chooser serves the other three rows, which
    // need its picture option back.
    backgrounds_->SetTwoColorMode(false);
}

void TOptionsFrm::ChooseCardsBtnClick() {
    if (cards_ == nullptr) {
        return;
    }
    // The slots are handed over on the first use only; after that the chooser opens with the slots
    // it already holds.
    if (!cardSlotsHanded) {
        cards_->SetCardSlots(Choices.Cards);
        cardSlotsHanded = true;
    }
    cards_->exec();
    Choices.Cards = cards_->CardSlots;
}

void TOptionsFrm::CardBacksBtnClick() {
    if (cardBacks_ == nullptr) {
        return;
    }
    // ChosenBack is loaded from the settings once, before the first showing, and is copied back
    // into Choices each time the chooser closes.
    if (!chosenBackHanded) {
        ChosenBack = Choices.CardBack;
        chosenBackHanded = true;
    }
    cardBacks_->exec();
    Choices.CardBack = ChosenBack;
}

void TOptionsFrm::OkBtnClick() {
    RunCommand([this] { SaveOptions(); });
}

// A file that cannot be read stops the reload before anything changes and the dialog stays
// open. So that such a file cannot trap the user, the button then closes the dialog without
// reloading: the dialog keeps what it shows, as between any two showings, and the file is left
// alone.
void TOptionsFrm::CancelBtnClick() {
    if (closeWithoutReload) {
        done(QDialog::Rejected);
        return;
    }
    bool reloaded = false;
    // ReadSettings finishes before ApplySavedChoices starts, so if it throws, no box has been
    // touched and reloaded stays false.
    RunCommand([this, &reloaded] {
        ApplySavedChoices(ReadSettings());
        reloaded = true;
    });
    if (reloaded) {
        done(QDialog::Rejected);
    } else {
        OfferCloseWithoutReload(true);
    }
}
