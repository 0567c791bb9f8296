// The main window's collaborators: the game's progress, the computer's play, the games kept,
// the records and the settings at work. Only the window's own files include this, so that the
// users of Mainwin.h do not compile them.
#pragma once

#include "Mainwin.h"

#include "AppErrorBox.h"
#include "CardAnimation.h"
#include "ChartMaker.h"
#include "ComputerPlayers.h"
#include "ComputerTurns.h"
#include "GameFileChooser.h"
#include "GameStory.h"
#include "GameSyst.h"
#include "KeptGame.h"
#include "LibLoader.h"
#include "PictureCache.h"
#include "PictureFile.h"
#include "QemSettings.h"
#include "RecordsFile.h"
#include "RecordsKeeper.h"
#include "SoundEffects.h"

#include <memory>

struct TMainFrm::TParts {
    explicit TParts(TMainFrm& window)
        : Computer(
              Flow, [&window] { RunCommand([&window] { window.ThrowCardsBtnClick(); }); },
              [&window] { RunCommand([&window] { window.AddScoreBtnClick(); }); }, &window),
          Records(RecordsFilePath(),
                  [&window](const QString& question) { return window.AskYesNo(question); }),
          Sounds([&window](TSound sound) { window.PlaySound(sound); }) {}

    /// The progress of the program's one game; the window shows what it reports.
    TTurnFlow Flow{GameState};
    /// Plays the seats the computer holds, through the window's own commands.
    TComputerTurns Computer;
    /// Asks for the files of Save and Load; replaceable, so the window runs without a dialog.
    std::unique_ptr<IGameFileChooser> FileChooser = MakeDialogFileChooser();
    /// The game kept on closing the window in the middle of a game, for Resume Last Game.
    TKeptGame KeptGame{KeptGameFileName()};
    /// The records across games, in the user's application data folder.
    TRecordsKeeper Records;
    /// The statistics of the game, collected as it is played.
    TGameStory Story{Records};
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
    /// Plays the sounds of the steps the game reports.
    TSoundObserver Sounds;
    /// The players of the computer seats of the game in progress.
    TComputerPlayers ComputerPlayers{ExpertTablePath(LibrarySearchFolders())};
};
