// The settings at work in the main window: backgrounds, score grid colours, card pictures, the
// card back, the turn of dealt cards and the sounds.
#include "ui/mainwindow/MainParts.h"
#include "ui/mainwindow/Mainwin.h"
#include "ui_Mainwin.h"

#include "cards/Mostrels.h"
#include "session/GameSession.h"
#include "settings/windows/ColorCode.h"
#include "settings/windows/OptionsWin.h"
#include "ui/widgets/Appearance.h"

#include <optional>
#include <vector>

namespace {

// The window's own colours, shown wherever a background is standard or cannot be shown.
const QColor DesignAppColor(0xFF, 0xFF, 0x00);         // yellow
const QColor DesignCardColor(0x80, 0x80, 0x80);        // grey
const QColor DesignPlayerScoreColor(0x00, 0x80, 0x80); // teal

// The card and player score background colours live only in the options dialog while the
// program runs; it holds 0 until one has been set there, and then the design colour shows.
std::optional<QColor> DialogColor(std::uint32_t code) {
    return code == 0 ? std::nullopt : std::optional<QColor>(CodeToColor(code));
}

} // namespace

void TMainFrm::ApplySettings() {
    parts_->Settings = ReadSettings();
    ApplyBackgrounds();
    // Cards on the table take the chosen pictures at once; before the first game there are none.
    if (!ui->Card1->pixmap().isNull()) {
        ShowHand(session_->Flow().Hand(), !session_->CardsDealt());
    }
}

void TMainFrm::ApplyBackgrounds() {
    const std::uint32_t cardColor = options_ != nullptr ? options_->CardBackColor : 0;
    const std::uint32_t playerScoreColor = options_ != nullptr ? options_->PlScoreBackColor : 0;
    ShowBackground(*ui->AppBackImg,
                   {parts_->Settings.StdProgBack, parts_->Settings.ProgBackKind,
                    CodeToColor(parts_->Settings.ProgBackColor),
                    QString::fromStdString(parts_->Settings.ProgBackFile)},
                   DesignAppColor, parts_->BackgroundPictures);
    ui->Panel1->setColor(ShowBackground(*ui->CardBackImg,
                                        {parts_->Settings.StdCardBack,
                                         parts_->Settings.CardBackKind, DialogColor(cardColor),
                                         QString::fromStdString(parts_->Settings.CardBackFile)},
                                        DesignCardColor, parts_->BackgroundPictures));
    ui->Panel2->setColor(ShowBackground(
        *ui->ScoreBackImg,
        {parts_->Settings.StdPlScoreBack, parts_->Settings.PlScoreBackKind,
         DialogColor(playerScoreColor), QString::fromStdString(parts_->Settings.PlScoreBackFile)},
        DesignPlayerScoreColor, parts_->BackgroundPictures));
    // Text that lies on a chosen background stays readable there.
    KeepLabelsLegible(
        *ui->AppBackImg, DesignAppColor,
        {ui->Label4, ui->PlayerName, ui->Label5, ui->StatusLbl, ui->Label6, ui->OddsLbl});
    KeepLabelsLegible(*ui->CardBackImg, DesignCardColor,
                      {ui->Card1Held, ui->Card2Held, ui->Card3Held, ui->Card4Held, ui->Card5Held});
    KeepLabelsLegible(
        *ui->ScoreBackImg, DesignPlayerScoreColor,
        {ui->Label1, ui->Label2, ui->Label3, ui->ScoreLbl, ui->MinusesCount, ui->ScoreToAdd});
    if (parts_->Settings.StdScoreBack) {
        // The grid's own sheet holds the design colours already.
        ShowScoreGridDesign(*ui->ScoreField);
    } else {
        ColorScoreGrid(*ui->ScoreField, CodeToColor(parts_->Settings.ScoreBackColor1),
                       CodeToColor(parts_->Settings.ScoreBackColor2));
    }
}
