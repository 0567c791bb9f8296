// The settings at work in the main window: backgrounds, score grid colours, card pictures, the
// card back, the turn of dealt cards and the sounds.
#include "Mainwin.h"

#include "Appearance.h"
#include "ColorCode.h"
#include "Mostrels.h"
#include "OptionsWin.h"

#include <optional>
#include <vector>

namespace {

// The window's own colours, shown wherever a background is standard or cannot be shown.
const QColor DesignAppColor(0xFF, 0xFF, 0x00);         // yellow
const QColor DesignCardColor(0x80, 0x80, 0x80);        // grey
const QColor DesignPlayerScoreColor(0x00, 0x80, 0x80); // teal
const QColor DesignGridColor(0x80, 0x80, 0x00);        // olive

// The card and player score background colours live only in the options dialog while the
// program runs; it holds 0 until one has been set there, and then the design colour shows.
std::optional<QColor> DialogColor(std::uint32_t code) {
    return code == 0 ? std::nullopt : std::optional<QColor>(CodeToColor(code));
}

} // namespace

void TMainFrm::ApplySettings() {
    Settings = ReadSettings();
    ApplyBackgrounds();
    // Cards on the table take the chosen pictures at once; before the first game there are none.
    if (!Card1->pixmap().isNull()) {
        ShowHand(Hand);
    }
}

void TMainFrm::ApplyBackgrounds() {
    const std::uint32_t cardColor = options_ != nullptr ? options_->CardBackColor : 0;
    const std::uint32_t playerScoreColor = options_ != nullptr ? options_->PlScoreBackColor : 0;
    ShowBackground(*AppBackImg,
                   {Settings.StdProgBack, Settings.ProgBackKind,
                    CodeToColor(Settings.ProgBackColor),
                    QString::fromStdString(Settings.ProgBackFile)},
                   DesignAppColor, BackgroundPictures);
    Panel1->setColor(
        ShowBackground(*CardBackImg,
                       {Settings.StdCardBack, Settings.CardBackKind, DialogColor(cardColor),
                        QString::fromStdString(Settings.CardBackFile)},
                       DesignCardColor, BackgroundPictures));
    Panel2->setColor(ShowBackground(*ScoreBackImg,
                                    {Settings.StdPlScoreBack, Settings.PlScoreBackKind,
                                     DialogColor(playerScoreColor),
                                     QString::fromStdString(Settings.PlScoreBackFile)},
                                    DesignPlayerScoreColor, BackgroundPictures));
    // Text that lies on a chosen background stays readable there.
    KeepLabelsLegible(*AppBackImg, DesignAppColor,
                      {Label4, PlayerName, Label5, StatusLbl, Label6, OddsLbl});
    KeepLabelsLegible(*CardBackImg, DesignCardColor,
                      {Card1Held, Card2Held, Card3Held, Card4Held, Card5Held});
    KeepLabelsLegible(*ScoreBackImg, DesignPlayerScoreColor,
                      {Label1, Label2, Label3, ScoreLbl, MinusesCount, ScoreToAdd});
    if (Settings.StdScoreBack) {
        ColorScoreGrid(*ScoreField, DesignGridColor, DesignGridColor);
    } else {
        ColorScoreGrid(*ScoreField, CodeToColor(Settings.ScoreBackColor1),
                       CodeToColor(Settings.ScoreBackColor2));
    }
}

QPixmap TMainFrm::CardPicture(int value) const {
    if (!cardsDealt_) {
        return LoadCardBitmap(CardBackPictureNumber(Settings));
    }
    return LoadCardBitmap(CardPictureNumber(value, Settings));
}

void TMainFrm::ShowDeal(const TCardHand& before) {
    if (!Settings.CardAnims) {
        return;
    }
    QLabel* const cards[] = {Card1, Card2, Card3, Card4, Card5};
    QLabel* const held[] = {Card1Held, Card2Held, Card3Held, Card4Held, Card5Held};
    std::vector<TCardAnimation::TTurn> turns;
    for (int k = 1; k <= HandSize; ++k) {
        // Held cards stay where they lie; the others were dealt anew, and a "Scored" under one
        // of them waits until its face is up.
        if (before[k].Held == 0) {
            QLabel* const scored = held[k - 1]->isHidden() ? nullptr : held[k - 1];
            turns.push_back({cards[k - 1], cards[k - 1]->pixmap(), scored});
        }
    }
    CardAnimation.Start(std::move(turns), LoadCardBitmap(CardBackPictureNumber(Settings)));
}

void TMainFrm::PlaySound(TSound sound) {
    if (SoundOn && SoundPlayer) {
        SoundPlayer->Play(sound);
    }
}
