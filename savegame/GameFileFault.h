// Why a game file cannot be read or written, as facts: a code, the line and the value at fault,
// and the numbers and names the fault is about. The window words them.
#pragma once

#include "engine/GameSnapshot.h"

#include <QJsonParseError>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

/// Which value of a game file a fault is about: the owner of a field (the game, a player, ...),
/// and the field, or the owner itself when Field is empty.
struct TFileWhere {
    enum class TOwner : std::uint8_t {
        Game,             ///< the top level
        Player,           ///< player Index
        Total,            ///< total Entry of player Index (a value of its "totals")
        Card,             ///< card Index of the hand
        Statistics,       ///< the "statistics"
        PlayerStatistics, ///< the statistics of player Index
        Change,           ///< change Index of the statistics
        DecisionTurn,     ///< turn Index of the decisions; number Entry of its Field when set
        DecisionChoice,   ///< choice Entry of turn Index of the decisions
        Rules,            ///< the "rules"
    };
    TOwner Owner = TOwner::Game;
    /// The player, card, change or turn (from 1).
    int Index = 0;
    /// The total, the choice of a turn or the number of a turn's field (from 1).
    int Entry = 0;
    /// The field's name in the file.
    QString Field;
    bool operator==(const TFileWhere&) const = default;
};

/// What a value was expected to be.
enum class TFileValueKind : std::uint8_t { WholeNumber, Text, List, Object };

/// What is wrong; the numbers each names are listed beside it, in their order in Numbers.
enum class TGameFileFaultCode : std::uint8_t {
    // The file on disk.
    Missing,    ///< Text: the file that does not exist
    TooBig,     ///< Text: the file; its size
    SystemRead, ///< Text: the reason the system gives
    NotRemoved, ///< the kept game, read, cannot be removed: Text, the reason the system gives
    // Its text.
    Empty,          ///< nothing but blanks
    NotJson,        ///< ParseError says why
    NoObject,       ///< no JSON object at the top
    FieldTwice,     ///< Text: the field given twice
    NoFormat,       ///< no "format" at the top
    OtherFormat,    ///< Text: the format the file names
    UnknownVersion, ///< the version the file names
    // Its fields, each at Where.
    NoField,       ///< Where's owner lacks Where.Field
    UnknownField,  ///< Where's owner has Where.Field, which no game file has
    WrongKind,     ///< Found is not the Expected kind
    NotWhole,      ///< Value is not a whole number
    HalfCharacter, ///< the text holds half of a character (a lone surrogate escape)
    FarBeyond,     ///< Value is far beyond any number of a game
    UnknownName,   ///< Text is none of Choices
    OutOfRange,    ///< the number, the least and the most it may be
    HandSize,      ///< the cards of the hand, HandSize
    Rules,         ///< the game breaks the rules: Rules says how
    // The statistics beside the game.
    StatsPlayers,         ///< the players the statistics count, those of the game
    ZeroThrowsOverThrows, ///< of the statistics of player Where.Index
    MinusesOverZeroThrows,
    BestTurnOverBanked,
    ThrowsUnderTurns,
    ChangeOffLedger,     ///< change Where.Index: its player
    BankWhereTotalFell,  ///< change Where.Index: its player, the total before, the total after
    LossWhereTotalRose,  ///< as BankWhereTotalFell
    ChangesMissTotals,   ///< the changes of a player found, the player's totals, the player
    CountNotFromChanges, ///< the count at Where, what the changes give
    TurnsNotFromChanges, ///< the turns at Where, the banks, the zero throws, their sum
    OvertakenUnpassed,   ///< change Where.Index: its player
    OvertakeUnpaid, ///< change Where.Index: the banker, the total before, after, the player passed,
                    ///< the passed player's total, the penalty
    // The decisions beside a two-player game; a turn or choice is the one at Where.
    DecisionsNotOfTwo,    ///< the players of the game
    NoDecisionTurn,       ///< the "decisions" hold no turn
    TooManyDecisionTurns, ///< the most turns a file keeps
    TooManyChoices,       ///< the most choices a file keeps
    TurnPlayerNotOfTwo,   ///< the player Where names
    NotOnePerSeat,        ///< the numbers Where holds
    PotNoTurnLeaves,      ///< the pot, the free cards
    FirstTurnOffLedger,   ///< the player, the total the turn begins with
    TurnOffLedger,        ///< the player, the total the turn leaves, the ledger's entry
    TurnOutOfOrder,       ///< the turn's player, the player of the turn before
    TurnStartNotLeft,     ///< Where.Field's two numbers, the turn before (from 1), its two
    MinusCountOutOfRange, ///< the player, the count, the most
    MinusesBeforeGate,    ///< the player, its minuses, the entry score
    FreeCardsNotFewer,    ///< the free cards, those of the throw before
    PotNotGrown,          ///< the pot, the pot of the throw before
    ChoiceAfterBank,      ///< the choice that follows a bank
    BankThatWins,         ///< the pot, the total it adds to
    BankWithTurnGoingOn,  ///< as BankThatWins
    BankRefused,          ///< as BankThatWins
    LastTurnNotToMove,    ///< the turn's player, the player to move
    LastTurnOffGame,      ///< the player, its total and minuses, the game's total and minuses
    ThrowPastGamePot,     ///< the choice's pot, the game's pot
    StatsUnderDecisions,  ///< the count at Where, the least the decisions give
    // Writing.
    NotKeepable, ///< the game breaks the rules: Rules says how
    GameTooBig,  ///< the size of the game's text
    SystemWrite, ///< Text: the reason the system gives
};

/// One fault of a game file.
struct TGameFileFault {
    TGameFileFaultCode Code = TGameFileFaultCode::Empty;
    /// The line (from 1) the fault lies on, 0 for a fault of no line.
    int Line = 0;
    /// The place of the value at fault as the file nests it, e.g. "players/1/name".
    QString Path;
    TFileWhere Where;
    QString Text;
    std::vector<std::int64_t> Numbers;
    double Value = 0;
    QJsonValue::Type Found = QJsonValue::Undefined;
    TFileValueKind Expected = TFileValueKind::Object;
    QStringList Choices;
    QJsonParseError::ParseError ParseError = QJsonParseError::NoError;
    std::optional<TSnapshotFault> Rules;
    bool operator==(const TGameFileFault&) const = default;
};
