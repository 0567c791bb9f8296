// Snapshots that break one rule each, with the fault the check finds and its English words: the
// engine's tests check the fault, the text layer's tests the words.
#pragma once

#include "engine/GameSnapshot.h"

#include <array>
#include <functional>
#include <ostream>

// One row of the table: a single edit to a sound snapshot and the fault expected from it. The rows
// assume a base game of three players with a pending pot of 45 and at least one held card;
// changing that base breaks rows that rely on it.
struct BadSnapshot {
    // Identifies the row in test output, through PrintTo.
    const char* Name;
    // Edits the snapshot in place, so give each row a fresh copy of the base game.
    std::function<void(TGameSnapshot&)> Break;
    TSnapshotFaultCode Code;
    // The place the fault points at, which can differ for related faults: a held 2 that scores
    // nothing blames CardHeld, while a turn that begins with a held card blames the whole Hand.
    TSnapshotPart Part;
    // Counted from 1, so Players[1] is player 2; 0 when the fault belongs to no single player.
    int Player;
    // The number of the total or the card at fault, counted from 1; 0 when the fault names
    // neither.
    int Entry;
    // The full English sentence, with the numbers the edit puts in, so changing an edit's values
    // means changing its text too.
    const char* Text;
};

// A pending pot of `pot` with these five cards.
inline std::function<void(TGameSnapshot&)> PendingHand(std::array<TCardSnapshot, HandSize> cards,
                                                       std::int32_t pot) {
    // The cards are captured by value, because the function runs long after the braces that listed
    // them are gone. The phase is not touched, so the base snapshot must already have a pending
    // pot.
    return [cards, pot](TGameSnapshot& g) {
        for (int k = 1; k <= HandSize; ++k) {
            // The array counts from 0 and the hand from 1.
            g.Hand[k] = cards[static_cast<std::size_t>(k - 1)];
        }
        // The pot is chosen against the held cards. Held 1, 5 and 1 score 10 + 5 + 10 = 25, so a
        // pot of 40 leaves 15, too little for an earlier round, which adds at least 25. Three held
        // Aces score 30 or 100, so a pot of 50 leaves 20 or falls short.
        g.Pot = pot;
    };
}

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
inline void PrintTo(const BadSnapshot& bad, std::ostream* out) {
    *out << bad.Name;
}

// Where an edit would break a second rule as well, the row also puts that part right, so that the
// fault named is the one under test. Keep to this when adding a row.
inline const BadSnapshot BadSnapshotCases[] = {
    {"OnePlayer", [](TGameSnapshot& g) { g.Players.resize(1); }, TSnapshotFaultCode::PlayerCount,
     TSnapshotPart::Players, 0, 0, "the number of players is 1, not 2 to 4"},
    {"FivePlayers", [](TGameSnapshot& g) { g.Players.resize(5); }, TSnapshotFaultCode::PlayerCount,
     TSnapshotPart::Players, 0, 0, "the number of players is 5, not 2 to 4"},
    {"NameTooLong", [](TGameSnapshot& g) { g.Players[1].Name = "Alexandra"; },
     TSnapshotFaultCode::NameTooLong, TSnapshotPart::Name, 2, 0,
     "the name \"Alexandra\" is longer than 8 characters"},
    {"NameNotUtf8", [](TGameSnapshot& g) { g.Players[0].Name = "An\xFF"; },
     TSnapshotFaultCode::NameNotUtf8, TSnapshotPart::Name, 1, 0,
     "the name of player 1 is not valid UTF-8 text"},
    {"NameOfOneLetterAndManyMarks",
     [](TGameSnapshot& g) {
         g.Players[0].Name = "A";
         // One byte for the letter and 200 accents of two bytes each make 401 bytes. Counted by
         // visible letters the name is a single character, so a limit on characters alone could
         // let it through.
         for (int k = 0; k < 200; ++k) {
             g.Players[0].Name += "\xCC\x81";
         }
     },
     TSnapshotFaultCode::NameBytes, TSnapshotPart::Name, 1, 0,
     "the name of player 1 is 401 bytes long, more than 256"},
    {"NameWithNewLine", [](TGameSnapshot& g) { g.Players[2].Name = "C\ny"; },
     TSnapshotFaultCode::NameControl, TSnapshotPart::Name, 3, 0,
     "the name of player 3 holds a control character"},
    {"UnknownPlayer", [](TGameSnapshot& g) { g.Players[0].PlayedBy = static_cast<TPlayedBy>(9); },
     TSnapshotFaultCode::UnknownPlayer, TSnapshotPart::PlayedBy, 1, 0,
     "player 1 has no known player"},
    {"TotalAtTheWin",
     [](TGameSnapshot& g) {
         // The step from 300 is 700, a multiple of 5, so only the range is broken: a total of 1000
         // would have ended the game.
         g.Players[2].Totals = {300, 1000};
     },
     TSnapshotFaultCode::TotalOutOfRange, TSnapshotPart::Totals, 3, 2,
     "total 2 of player 3 is 1000, not 0 to 999 as in a game in progress"},
    {"NegativeTotal",
     [](TGameSnapshot& g) {
         // Both steps are losses of exactly 50, which a ledger may hold; the fault is that the
         // second one ends below 0.
         g.Players[0].Totals = {60, 10, -40};
     },
     TSnapshotFaultCode::TotalOutOfRange, TSnapshotPart::Totals, 1, 3,
     "total 3 of player 1 is -40, not 0 to 999 as in a game in progress"},
    {"BankTheGatesRefuse", [](TGameSnapshot& g) { g.Players[0].Totals = {45}; },
     TSnapshotFaultCode::BankRefused, TSnapshotPart::Totals, 1, 1,
     "total 1 of player 1 banks 45 points from 0, which the gates refuse"},
    {"BankOfOddPoints",
     [](TGameSnapshot& g) {
         // The first bank of 60 is accepted, so the fault falls on entry 2, where 112 - 60 = 52.
         g.Players[0].Totals = {60, 112};
     },
     TSnapshotFaultCode::BankNotFives, TSnapshotPart::Totals, 1, 2,
     "total 2 of player 1 banks 52 points, not a multiple of 5"},
    {"TotalRepeated",
     [](TGameSnapshot& g) {
         // A step of 0 is no bank, and a loss must be 50.
         g.Players[2].Totals = {300, 300};
     },
     TSnapshotFaultCode::TotalNoStep, TSnapshotPart::Totals, 3, 2,
     "total 2 of player 3 goes from 300 to 300, neither a bank nor a loss of 50 points"},
    {"LossOfForty",
     [](TGameSnapshot& g) {
         // 300 - 260 = 40, just short of the one loss allowed.
         g.Players[2].Totals = {300, 260};
     },
     TSnapshotFaultCode::TotalNoStep, TSnapshotPart::Totals, 3, 2,
     "total 2 of player 3 goes from 300 to 260, neither a bank nor a loss of 50 points"},
    {"LossOfAHundred",
     [](TGameSnapshot& g) {
         // Twice the allowed loss in one entry is still a fault; two losses in a row would be two
         // entries, 250 and then 200.
         g.Players[2].Totals = {300, 200};
     },
     TSnapshotFaultCode::TotalNoStep, TSnapshotPart::Totals, 3, 2,
     "total 2 of player 3 goes from 300 to 200, neither a bank nor a loss of 50 points"},
    {"LedgersLongerThanAGameHolds",
     [](TGameSnapshot& g) {
         // 2 totals of player 1, none of player 2, and player 3's go one past the bound.
         g.Players[2].Totals.resize(MaxLedgerEntries - 1, 250);
     },
     TSnapshotFaultCode::TooManyTotals, TSnapshotPart::Totals, 3,
     static_cast<int>(MaxLedgerEntries) - 1,
     "total 9999 of player 3 is one more than the 10000 totals a game holds"},
    {"ThreeMinuses", [](TGameSnapshot& g) { g.Players[0].Minuses = 3; },
     TSnapshotFaultCode::MinusesOutOfRange, TSnapshotPart::Minuses, 1, 0,
     "player 1 has 3 minuses, not 0 to 2"},
    {"NegativeMinuses", [](TGameSnapshot& g) { g.Players[2].Minuses = -1; },
     TSnapshotFaultCode::MinusesOutOfRange, TSnapshotPart::Minuses, 3, 0,
     "player 3 has -1 minuses, not 0 to 2"},
    {"MinusBelowFifty", [](TGameSnapshot& g) { g.Players[1].Minuses = 1; },
     TSnapshotFaultCode::MinusesTooEarly, TSnapshotPart::Minuses, 2, 0,
     "player 2 has minuses but never had a total of 50 or more"},
    {"NoCurrentPlayer", [](TGameSnapshot& g) { g.CurrentPlayer = 0; },
     TSnapshotFaultCode::CurrentPlayer, TSnapshotPart::CurrentPlayer, 0, 0,
     "the current player is 0, not 1 to 3"},
    {"CurrentPlayerPastTheSeats", [](TGameSnapshot& g) { g.CurrentPlayer = 4; },
     TSnapshotFaultCode::CurrentPlayer, TSnapshotPart::CurrentPlayer, 0, 0,
     "the current player is 4, not 1 to 3"},
    {"GameWon", [](TGameSnapshot& g) { g.Phase = TPhase::GameWon; },
     TSnapshotFaultCode::NotInProgress, TSnapshotPart::Phase, 0, 0,
     "the game is not in progress: only a turn that begins or a pending pot can be taken up"},
    {"NoGame", [](TGameSnapshot& g) { g.Phase = TPhase::NoGame; },
     TSnapshotFaultCode::NotInProgress, TSnapshotPart::Phase, 0, 0,
     "the game is not in progress: only a turn that begins or a pending pot can be taken up"},
    {"CardValueNine", [](TGameSnapshot& g) { g.Hand[3].Value = 9; }, TSnapshotFaultCode::CardValue,
     TSnapshotPart::CardValue, 0, 3, "card 3 has the value 9, not 1 to 6"},
    {"CardValueSeven", [](TGameSnapshot& g) { g.Hand[2].Value = 7; }, TSnapshotFaultCode::CardValue,
     TSnapshotPart::CardValue, 0, 2, "card 2 has the value 7, not 1 to 6"},
    {"CardValueZero", [](TGameSnapshot& g) { g.Hand[1].Value = 0; }, TSnapshotFaultCode::CardValue,
     TSnapshotPart::CardValue, 0, 1, "card 1 has the value 0, not 1 to 6"},
    {"HeldMarkTwo", [](TGameSnapshot& g) { g.Hand[5].Held = 2; }, TSnapshotFaultCode::HeldMark,
     TSnapshotPart::CardHeld, 0, 5, "card 5 has the held mark 2, not 0 or 1"},
    {"HeldCardAtTurnStart",
     [](TGameSnapshot& g) {
         g.Phase = TPhase::TurnBegins;
         // Emptied so that the held card left from the base hand is the only thing wrong;
         // otherwise the pot would break the turn's start too.
         g.Pot = 0;
     },
     TSnapshotFaultCode::HeldAtTurnStart, TSnapshotPart::Hand, 0, 0,
     "a turn that begins has no held card"},
    {"PendingPotWithoutHeldCard",
     [](TGameSnapshot& g) {
         for (int k = 1; k <= HandSize; ++k) {
             // Phase and pot stay as they were, leaving points that no held card accounts for.
             g.Hand[k].Held = 0;
         }
     },
     TSnapshotFaultCode::NoneHeld, TSnapshotPart::Hand, 0, 0,
     "a pending pot has at least one held card"},
    {"HeldTwoAlone", PendingHand({{{2, 1}, {3, 0}, {4, 0}, {6, 0}, {3, 0}}}, 5),
     TSnapshotFaultCode::HeldNotScoring, TSnapshotPart::CardHeld, 0, 1,
     "card 1 is held, but a 2 scores only in a set of three or more"},
    {"ThreeHeldAcesForFive", PendingHand({{{1, 1}, {2, 0}, {1, 1}, {3, 0}, {1, 1}}}, 5),
     TSnapshotFaultCode::PotBelowHeld, TSnapshotPart::Pot, 0, 0,
     "the pot of 5 is less than the 30 points the held cards score"},
    {"PotBetweenRounds", PendingHand({{{4, 0}, {1, 1}, {6, 0}, {5, 1}, {1, 1}}}, 40),
     TSnapshotFaultCode::PotNotFromHeld, TSnapshotPart::Pot, 0, 0,
     "the pot of 40 cannot come from the held cards, which score 25, and earlier rounds of five "
     "held cards, which add 25 or more"},
    {"HeldAcesNeitherSetNorSingles", PendingHand({{{1, 1}, {1, 1}, {1, 1}, {2, 0}, {3, 0}}}, 50),
     TSnapshotFaultCode::PotNotFromHeld, TSnapshotPart::Pot, 0, 0,
     "the pot of 50 cannot come from the held cards, which score 30 or 100, and earlier rounds of "
     "five held cards, which add 25 or more"},
    {"FreeAce", PendingHand({{{5, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}}, 5),
     TSnapshotFaultCode::FreeScoring, TSnapshotPart::CardHeld, 0, 2,
     "card 2 is a free 1, but the last throw would have scored it"},
    {"ThreeFreeFours", PendingHand({{{4, 0}, {5, 1}, {4, 0}, {2, 0}, {4, 0}}}, 5),
     TSnapshotFaultCode::ThirdFree, TSnapshotPart::CardHeld, 0, 5,
     "card 5 is the third free 4, but the last throw would have scored them as a set"},
    {"FreeCardBesideItsSet", PendingHand({{{2, 1}, {2, 1}, {2, 1}, {2, 0}, {3, 0}}}, 20),
     TSnapshotFaultCode::FreeBesideSet, TSnapshotPart::CardHeld, 0, 4,
     "card 4 is a free 2, but the throw that scored the set of 2s would have held it too"},
    {"PotOfOddPoints", [](TGameSnapshot& g) { g.Pot = 33; }, TSnapshotFaultCode::PotOutOfRange,
     TSnapshotPart::Pot, 0, 0, "the pot of 33 is not a multiple of 5 from 0 to 1000000000"},
    {"NegativePot", [](TGameSnapshot& g) { g.Pot = -5; }, TSnapshotFaultCode::PotOutOfRange,
     TSnapshotPart::Pot, 0, 0, "the pot of -5 is not a multiple of 5 from 0 to 1000000000"},
    {"PotAtTurnStart",
     [](TGameSnapshot& g) {
         g.Phase = TPhase::TurnBegins;
         for (int k = 1; k <= HandSize; ++k) {
             // The reverse of HeldCardAtTurnStart: the marks are cleared and the base pot of 45 is
             // kept, so the pot alone is at fault.
             g.Hand[k].Held = 0;
         }
     },
     TSnapshotFaultCode::PotAtTurnStart, TSnapshotPart::Pot, 0, 0,
     "the pot is 45, but a turn that begins has a pot of 0"},
    {"EmptyPendingPot", [](TGameSnapshot& g) { g.Pot = 0; }, TSnapshotFaultCode::PotEmpty,
     TSnapshotPart::Pot, 0, 0, "the pot is 0, but a pending pot holds points"},
};
