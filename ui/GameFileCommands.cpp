// The commands that keep and take up games: File, Save..., Load... and Resume Last Game, and the
// game kept when the window closes in the middle of a game.
#include "MainParts.h"
#include "Mainwin.h"
#include "ui_Mainwin.h"

#include "GameFile.h"

namespace {

const char* const NoGameToSave = "There is no game in progress to save.";

} // namespace

const TGameStats* TMainFrm::StatsToKeep(const TGameSnapshot& game) const {
    // Statistics that do not follow the game (its ledgers set by other means) would make the
    // whole file unreadable; the game is kept without them then.
    return StatsFitGame(parts_->Story.Stats(), game) ? &parts_->Story.Stats() : nullptr;
}

void TMainFrm::Save1Click() {
    parts_->Computer.Stop();
    if (const std::optional<TGameSnapshot> game = parts_->Flow.Snapshot()) {
        const QString name = parts_->FileChooser->SaveName(this);
        const QString error =
            name.isEmpty() ? QString() : WriteGameFile(name, *game, StatsToKeep(*game));
        if (!error.isEmpty()) {
            ShowNotice(QStringLiteral("The game was not saved.\n\n%1").arg(error));
        }
    } else {
        ShowNotice(QString::fromLatin1(NoGameToSave));
    }
    parts_->Computer.Continue();
}

void TMainFrm::Load1Click() {
    parts_->Computer.Stop();
    const QString name = parts_->FileChooser->OpenName(this);
    if (!name.isEmpty()) {
        OpenGameFile(name);
    }
    parts_->Computer.Continue();
}

void TMainFrm::OpenGameFile(const QString& fileName) {
    parts_->Computer.Stop();
    const TGameRead read = ReadGameFile(fileName);
    if (read.Game) {
        TakeUpGame(*read.Game, read.Stats);
    } else {
        ShowNotice(
            QStringLiteral("The game in \"%1\" cannot be loaded.\n\n%2").arg(fileName, read.Error));
    }
    parts_->Computer.Continue();
}

void TMainFrm::ResumeLastGame1Click() {
    parts_->Computer.Stop();
    const TGameRead read = parts_->KeptGame.Take();
    ShowResumable();
    if (read.Game) {
        TakeUpGame(*read.Game, read.Stats);
    } else {
        ShowNotice(QStringLiteral("The last game cannot be resumed.\n\n%1").arg(read.Error));
    }
    parts_->Computer.Continue();
}

void TMainFrm::TakeUpGame(const TGameSnapshot& game, const std::optional<TGameStats>& stats) {
    // The file was checked whole with the names counted as the window cuts them, so the flow
    // takes it; the game on screen changes only here.
    if (!parts_->Flow.Restore(game, CountGraphemes)) {
        return;
    }
    if (stats) {
        parts_->Story.Restore(*stats);
    }
    const std::string notice = parts_->ComputerPlayers.SeatPlayers(parts_->Flow.Seats());
    if (!notice.empty()) {
        ShowNotice(QString::fromStdString(notice));
    }
}

void TMainFrm::KeepGame() {
    const std::optional<TGameSnapshot> game = parts_->Flow.Snapshot();
    if (!game) {
        return;
    }
    const QString error = parts_->KeptGame.Keep(*game, StatsToKeep(*game));
    if (!error.isEmpty()) {
        ShowNotice(QStringLiteral("The game in progress could not be kept for Resume Last "
                                  "Game.\n\n%1")
                       .arg(error));
    }
    ShowResumable();
}

void TMainFrm::ShowResumable() {
    ui->ResumeLastGame1->setEnabled(parts_->KeptGame.Exists());
}
