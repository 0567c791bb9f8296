// The game session: the one game of the program and everything that goes with it (the computer
// seats and their pace, the game kept for Resume Last Game, the statistics and the records). It
// carries out the player's commands and tells a view what to show; it never opens a window.
#pragma once

#include "session/GameView.h"

#include "engine/TurnFlow.h"
#include "savegame/KeptGame.h"
#include "savegame/RecordsShelf.h"
#include "session/ComputerPlayers.h"
#include "session/ComputerTurns.h"
#include "session/GameReviewer.h"
#include "session/GameStory.h"
#include "session/MoveLog.h"

#include <QObject>

#include <cstdint>
#include <optional>
#include <string>

struct THint;

/// Where the session keeps and finds its files; an empty path keeps nothing there.
struct TSessionPlaces {
    /// The game kept on closing in the middle of a game.
    QString KeptGameFile;
    /// The records across games of the designed rules; each house rule set keeps its own beside
    /// it.
    QString RecordsFile;
    /// The Expert's table (an absolute path), read when an Expert seat first plays.
    std::string ExpertTable;
    /// Where the tables solved for house rules are kept (ExpertTableCacheFolder); empty: nowhere.
    QString ExpertTableCache;
};

class TGameSession : public QObject, private IFlowObserver {
    Q_OBJECT

public:
    /// Plays the program's one game (`GameState`) and reports to `view`, which outlives it.
    TGameSession(IGameView& view, const TSessionPlaces& places, QObject* parent = nullptr);
    ~TGameSession() override;
    TGameSession(const TGameSession&) = delete;
    TGameSession& operator=(const TGameSession&) = delete;

    // --- The player's commands

    /// Starts a game of `count` players with these names and seats under `rules` (refused when
    /// CheckRules faults them); computer seats play on.
    void NewGame(std::uint8_t count, const TPlayerNames& names, const TSeats& seats,
                 const TRules& rules = TRules::Designed());
    void ThrowCards();
    void AddPoints();
    /// Asks the view for a file and writes the game in progress to it.
    void SaveGame();
    /// Asks the view for a game file and takes it up when the whole file is valid.
    void LoadGame();
    /// Takes up the game in `path` as LoadGame does with a chosen file; `pathBytes`, when given,
    /// are the bytes the system names it by, which `path` only shows.
    void LoadGameFile(const QString& path, const QByteArray& pathBytes = {});
    /// Takes up the game kept on closing, once.
    void ResumeLastGame();
    /// Shows the hint for the person to move; nothing when no throw is possible.
    void ShowHint();
    /// Stops the computer's play and keeps a game in progress for Resume Last Game.
    void Close();

    /// Holds the computer's play while the player is busy elsewhere (a dialog is open).
    void PauseComputer();
    /// Lets the computer play on after PauseComputer.
    void ContinueComputer();
    /// The pauses of the computer's moves and boxes.
    void SetComputerPace(TComputerPace pace);
    /// Stops computing the Expert's table for the game's rules; the Expert goes on as Good.
    void CancelExpertSolve();

    // --- What the view may read

    /// The odds of the moment for the line of odds (no table needed), or none without a throw.
    std::optional<THint> Odds() const;
    /// A player's chance to win now, in a two-player game with the Expert's table.
    std::optional<double> WinChance(std::int32_t player);
    /// The review of the game's choices against the Expert's table (read now if need be).
    TReviewNow Review();
    /// True while a game is kept for Resume Last Game.
    bool GameKept() const { return kept_.Exists(); }
    /// False from New Game until the game's first throw: the cards lie face down.
    bool CardsDealt() const { return cardsDealt_; }
    /// The status of the player to move.
    TStatusView Status() const;

    TTurnFlow& Flow() { return flow_; }
    const TTurnFlow& Flow() const { return flow_; }
    TComputerTurns& Computer() { return computer_; }
    TGameStory& Story() { return story_; }
    /// The moves of the game, to be read back.
    const TMoveLog& Moves() const { return moves_; }
    /// Keeps no game on closing: the games played are not the player's (a tool's, say).
    void KeepNoGame();

private:
    void OnFlowEvent(const TFlowEvent& event, const TTurnFlow& flow) override;
    /// Runs a move of the computer; an error it raises goes to the view, never up the event loop.
    void RunMove(bool (TTurnFlow::*command)());
    void ShowComputerNotice(const std::optional<TExpertTableFault>& fault);
    /// Starts computing the table of the game's rules when an Expert seat lacks it, and says
    /// once that the Expert plays as Good until it is ready (SessionSolve.cpp).
    void SolveExpertTableIfNeeded();
    /// Shows the solve's progress in the view and closes it at the end.
    void FollowExpertSolve();
    /// The box of a game's message, closing by itself where a person need not answer it.
    TGameMessage MessageOf(const TFlowEvent& event, const TTurnFlow& flow) const;
    /// What the throw of a ShowDeal event dealt and scored, or the bank being made now.
    TMoveNews ThrowNews(const TFlowEvent& event, const TTurnFlow& flow) const;
    TMoveNews BankNews(const TTurnFlow& flow) const;
    /// Shows a computer's accepted bank on the board before the turn passes.
    void ShowComputersBank(const TTurnFlow& flow);
    /// After a command that won the game: the final totals, and a new game of the same players
    /// when the player asks for it.
    void OfferNextGame();
    /// Puts a checked game in place of the one in play, its statistics going on from `stats`.
    void TakeUpGame(const TGameRead& read, const QString& file, TNotice::TKind failure);
    /// The statistics to keep with the game, or none when they do not follow it.
    const TGameStats* StatsToKeep(const TGameSnapshot& game) const;
    /// The choices of a two-player game, when they can go into a file with it.
    const TDecisionLog* DecisionsToKeep(const TGameSnapshot& game) const;

    IGameView& view_;
    TTurnFlow flow_;
    TComputerTurns computer_;
    TExpertTables tables_;
    TComputerPlayers players_;
    /// The rule sets the player was told the Expert plays as Good for while their table is
    /// computed.
    std::vector<TRules> solveTold_;
    TKeptGame kept_;
    TRecordsShelf records_;
    TGameStory story_;
    TMoveLog moves_;
    TGameReviewer reviewer_;
    /// The end of the game just won, until the player has seen it.
    std::optional<TGameOver> ended_;
    bool cardsDealt_ = false;
};
