// The main window's own collaborators: the settings at work, the card turn, the sounds, the
// chart maker and the file chooser. Only the window's own files include this, so that the users
// of Mainwin.h do not compile them.
#pragma once

#include "ui/mainwindow/Mainwin.h"

#include "settings/NewGameChoices.h"
#include "settings/QemSettings.h"
#include "ui/mainwindow/GameFileChooser.h"
#include "ui/modules/ChartMaker.h"
#include "ui/modules/SoundEffects.h"
#include "ui/widgets/CardAnimation.h"
#include "ui/widgets/PictureCache.h"
#include "ui/widgets/PictureFile.h"

#include <memory>

class QMenu;
class TSolveProgressFrm;

struct TMainFrm::TParts {
    /// Asks for the files of Save and Load; replaceable, so the window runs without a dialog.
    std::unique_ptr<IGameFileChooser> FileChooser = MakeDialogFileChooser();
    /// Makes the Statistics window's chart from the chart module, opened with the first chart.
    TChartMaker Charts{ChartModuleName};
    /// The settings as last read and applied (MainSettings.cpp).
    TSavedOptions Settings;
    /// Makes the game's sounds heard; replaceable, so the window runs without an audio device.
    std::unique_ptr<ISoundPlayer> SoundPlayer = MakeAudioPlayer();
    /// The background pictures as decoded for their layers; kept from one applying of the
    /// settings to the next.
    TPictureCache BackgroundPictures{LoadBackgroundPicture};
    /// Turns the dealt cards over while "Card Animations" is on.
    TCardAnimation CardAnimation;
    /// The players of the new-game dialog as the settings file keeps them.
    TNewGameChoices NewGameChoices;
    /// The keys of the game's commands, for the windows beside it (made on first use).
    QList<QAction*> GameKeys;
    /// The windows placed beside the game once already; later they open where they were left.
    QList<const QWidget*> Placed;
    /// Options, Language.
    QMenu* LanguageMenu = nullptr;
    /// The window's title as the form gives it, which a game under house rules adds to.
    QString Title;
    /// The caption of the minus count as the form gives it, for the designed rules.
    QString MinusesCaption;
    /// The progress of the Expert's table being computed (made on first use, the window's
    /// child).
    TSolveProgressFrm* SolveProgress = nullptr;
};
