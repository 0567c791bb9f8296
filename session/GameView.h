// What the game session asks of whatever shows the game: the main window, or a fake in the
// session's tests. The session reports what happened as codes and numbers; the view words them
// (through the text layer) and shows them. The view never plays a move of its own.
#pragma once

#include "engine/FlowEvents.h"
#include "engine/GameSyst.h"
#include "platform/ini/EFileError.h"
#include "savegame/GameFileFault.h"
#include "savegame/RecordsFile.h"
#include "strategy/ExpertTable.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

struct THint;

/// Where the player to move stands, as the status area shows it.
struct TStatusView {
    std::int32_t Player = 0;
    std::string Name;
    std::int32_t Total = 0;
    std::int32_t Minuses = 0;
    std::int32_t Pot = 0;
    /// The rules of the game, which name the gates and the minus limit.
    TRules Rules{};
    bool operator==(const TStatusView&) const = default;
};

/// A box of the game itself: a turn's news or the verdict of a bank.
struct TGameMessage {
    enum class TKind : std::uint8_t {
        Info,    ///< Info: the flow's message (turn begins, zero throw, three minuses, overtaken)
        Verdict, ///< the result of Add Points: Code, and Number for a refusal's points
    };
    TKind Kind = TKind::Info;
    TMessage Info = TMessage::TurnBegins;
    /// The player the message is about (whose turn begins, who threw, banked or was overtaken).
    std::string Name;
    /// Who plays that player's seat: a computer seat's boxes name it where a person's say "You".
    TPlayedBy PlayedBy = TPlayedBy::Person;
    std::int32_t Code = 0;
    /// A refusal's points; for a zero throw, the player's minuses with it (0: none was counted).
    std::int32_t Number = 0;
    /// The box closes by itself after this many milliseconds (a computer's own move; 0 at once,
    /// as at Instant speed); none waits for OK.
    std::optional<int> CloseAfterMs;
    /// The rules of the game, whose numbers the words name.
    TRules Rules{};
    bool operator==(const TGameMessage&) const = default;
};

/// What a throw or an accepted bank just did, for a view that tells it in words as it happens
/// (to a screen reader); the boxes tell the rest.
struct TMoveNews {
    enum class TKind : std::uint8_t {
        Throw, ///< Values were dealt and scored Points; Pot is the pot after it, 0 after a zero
               ///< throw, which counted a minus (Minuses is the count with it)
        Bank,  ///< Points (the pot) were banked, making Total
    };
    TKind Kind = TKind::Throw;
    /// The player who moved, and who plays that seat.
    std::string Name;
    TPlayedBy PlayedBy = TPlayedBy::Person;
    /// The values of the cards dealt, in the order they lie.
    std::vector<int> Values;
    std::int32_t Points = 0;
    std::int32_t Pot = 0;
    std::int32_t Total = 0;
    std::int32_t Minuses = 0;
    TRules Rules{};
    bool operator==(const TMoveNews&) const = default;
};

/// The end of a game, as the last bank left it: every player's final total and the winner.
struct TGameOver {
    std::uint8_t NumPlayers = 0;
    TPlayerNames Names;
    TSeats Seats{};
    OneBased<std::int32_t, MaxPlayers> Totals{};
    std::int32_t Winner = 0;
    bool operator==(const TGameOver&) const = default;
};

/// A notice of the session: what went wrong with a command, or a word on the computer players.
struct TNotice {
    enum class TKind : std::uint8_t {
        NoGameToSave,    ///< Save without a game in progress
        NotSaved,        ///< Save failed: Fault says why
        CannotLoad,      ///< Load refused File: Fault says why
        CannotResume,    ///< the kept game could not be taken: Fault says why, Aside where the
                         ///< file was set aside (or Removed)
        NotKept,         ///< closing could not keep the game: Fault says why, or Folder could
                         ///< not be made
        ComputerPlayers, ///< the Expert plays as Good: ExpertTable says why
        ExpertSolving,   ///< the Expert plays as Good until the table of the game's house
                         ///< rules, being computed now, is ready
    };
    TKind Kind = TKind::NoGameToSave;
    QString File;
    std::optional<TGameFileFault> Fault;
    QString Aside;
    bool Removed = false;
    QString Folder;
    TExpertTableFault ExpertTable;
    bool operator==(const TNotice&) const = default;

    static TNotice Of(TKind kind, QString file = QString()) {
        TNotice notice;
        notice.Kind = kind;
        notice.File = std::move(file);
        return notice;
    }

    /// The notice of a game file: `fault` says what was wrong with it.
    static TNotice OfFile(TKind kind, QString file, std::optional<TGameFileFault> fault) {
        TNotice notice = Of(kind, std::move(file));
        notice.Fault = std::move(fault);
        return notice;
    }
};

/// A question the session asks the player.
enum class TQuestion : std::uint8_t {
    ReplaceRecords, ///< the records file cannot be read (the fault): start new records over it?
    ForgetOldNames, ///< the records file lists more names than the records keep (the fault):
                    ///< forget the oldest when the next game is recorded?
};

class IGameView {
public:
    virtual ~IGameView() = default;

    /// The five cards as they lie; `faceDown` before the game's first throw.
    virtual void ShowHand(const TCardHand& hand, bool faceDown) = 0;
    /// The cards just dealt, turning over from `before` (the hand is shown already).
    virtual void ShowDeal(const TCardHand& before) = 0;
    /// Empties the score grid.
    virtual void ClearScores() = 0;
    /// The players' names over the grid.
    virtual void ShowNames(const TGameState& game) = 0;
    /// Every ledger in the grid.
    virtual void ShowScores(const TGameState& game) = 0;
    /// The status area of the player to move.
    virtual void ShowStatus(const TStatusView& status) = 0;
    /// Which commands a person may give now: Throw Cards, Add Points.
    virtual void ShowCommands(bool canThrow, bool canBank) = 0;
    /// A throw or a bank, as it happens (after the hand and the status show it).
    virtual void ShowNews(const TMoveNews& news) = 0;
    /// A box of the game; returns once it is closed.
    virtual void ShowMessage(const TGameMessage& message) = 0;
    /// The end of a game, after the winner's box: true when the player asks to play again with
    /// the same players in the same seats.
    virtual bool ShowGameOver(const TGameOver& over) = 0;
    virtual void PlaySound(TSound sound) = 0;
    /// Whether Resume Last Game has a game to take.
    virtual void ShowResumable(bool kept) = 0;
    /// The hint for `name`, the player to move; `twoPlayers` for a game of two.
    virtual void ShowHint(const THint& hint, const std::string& name, bool twoPlayers) = 0;

    /// The file to save the game in, or empty when the player cancels.
    virtual QString AskSaveName() = 0;
    /// The game file to load, or empty when the player cancels.
    virtual QString AskOpenName() = 0;
    /// True for Yes; `fault` is what the question is about.
    virtual bool Ask(TQuestion question, const TRecordsFault& fault) = 0;
    virtual void ShowNotice(const TNotice& notice) = 0;
    /// The Expert's table is being computed: `fraction` done (0 to 1), `secondsLeft` the time
    /// still to wait (negative while unknown). The view offers to cancel (CancelExpertSolve).
    virtual void ShowSolveProgress(double fraction, double secondsLeft) = 0;
    /// The computing of the table ended (done or cancelled).
    virtual void EndSolveProgress() = 0;
    /// A file no command handles (a records file that cannot be written, say).
    virtual void ShowFileError(const TFileFault& fault) = 0;
    /// An error of the program itself, in the words of the library that raised it.
    virtual void ShowError(const QString& message) = 0;
};
