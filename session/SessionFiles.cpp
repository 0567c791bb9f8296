// The session's commands that keep and take up games: Save, Load, Resume Last Game, and the game
// kept when the session closes in the middle of a game.
#include "session/GameSession.h"

#include "savegame/GameFile.h"

const TGameStats* TGameSession::StatsToKeep(const TGameSnapshot& game) const {
    // Statistics that do not follow the game (its ledgers set by other means) would make the
    // whole file unreadable; the game is kept without them then.
    const TGameStats& stats = std::as_const(story_).Stats();
    return StatsFitGame(stats, game) ? &stats : nullptr;
}

const TDecisionLog* TGameSession::DecisionsToKeep(const TGameSnapshot& game) const {
    // Only a two-player game records its choices; a game past the file's bound on them, or whose
    // statistics count less than they record (taken up from a file without its statistics), is
    // kept without them, as one whose choices were never recorded.
    const TDecisionLog& log = std::as_const(story_).Decisions();
    return !log.Turns.empty() && DecisionsFitGame(log, game, StatsToKeep(game)) ? &log : nullptr;
}

void TGameSession::SaveGame() {
    computer_.Stop();
    if (const std::optional<TGameSnapshot> game = flow_.Snapshot()) {
        const QString name = view_.AskSaveName();
        if (name.isEmpty()) {
            // The player cancelled.
        } else if (std::optional<TGameFileFault> fault =
                       WriteGameFile(name, *game, StatsToKeep(*game), DecisionsToKeep(*game))) {
            view_.ShowNotice(TNotice::OfFile(TNotice::TKind::NotSaved, name, std::move(fault)));
        }
    } else {
        view_.ShowNotice(TNotice::Of(TNotice::TKind::NoGameToSave));
    }
    computer_.Continue();
}

void TGameSession::LoadGame() {
    computer_.Stop();
    const QString name = view_.AskOpenName();
    if (!name.isEmpty()) {
        TakeUpGame(ReadGameFile(name), name, TNotice::TKind::CannotLoad);
    }
    computer_.Continue();
}

void TGameSession::LoadGameFile(const QString& path, const QByteArray& pathBytes) {
    computer_.Stop();
    TakeUpGame(ReadGameFile(path, pathBytes), path, TNotice::TKind::CannotLoad);
    computer_.Continue();
}

void TGameSession::ResumeLastGame() {
    computer_.Stop();
    const TKeptRead taken = kept_.Take();
    view_.ShowResumable(kept_.Exists());
    if (!taken.Read.Game) {
        TNotice notice =
            TNotice::OfFile(TNotice::TKind::CannotResume, kept_.FileName(), taken.Read.Fault);
        notice.Aside = taken.Aside;
        notice.Removed = taken.Fate == TKeptRead::TFate::Removed;
        view_.ShowNotice(notice);
    } else {
        TakeUpGame(taken.Read, kept_.FileName(), TNotice::TKind::CannotResume);
    }
    computer_.Continue();
}

void TGameSession::TakeUpGame(const TGameRead& read, const QString& file, TNotice::TKind failure) {
    if (!read.Game) {
        view_.ShowNotice(TNotice::OfFile(failure, file, read.Fault));
        return;
    }
    // The file was checked whole with the names counted as the window cuts them, so the flow
    // takes it; the game on screen changes only here.
    if (!flow_.Restore(*read.Game, CountGraphemes)) {
        return;
    }
    if (read.Stats) {
        story_.Restore(*read.Stats);
    }
    if (read.Decisions) {
        story_.RestoreDecisions(*read.Decisions);
    }
    ShowComputerNotice(players_.SeatPlayers(flow_.Seats(), flow_.Rules()));
    SolveExpertTableIfNeeded();
}

void TGameSession::Close() {
    computer_.Stop();
    if (const std::optional<TGameSnapshot> game = flow_.Snapshot()) {
        if (const std::optional<TKeepFault> fault =
                kept_.Keep(*game, StatsToKeep(*game), DecisionsToKeep(*game))) {
            TNotice notice =
                TNotice::OfFile(TNotice::TKind::NotKept, kept_.FileName(), fault->FileFault);
            notice.Folder = fault->FolderNotMade;
            view_.ShowNotice(notice);
        }
        view_.ShowResumable(kept_.Exists());
    }
}

void TGameSession::KeepNoGame() {
    kept_ = TKeptGame(QString());
}
