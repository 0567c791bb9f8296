/*
 * Checks that a snapshot describes a game in progress that its own rules allow, and names the
 * first fault with its place and numbers. CheckSnapshot goes from the rules to the player count,
 * ledger lengths, seats, current player, phase, hand and pot, and ends with the pending hand;
 * later checks rely on earlier ones having passed. The name check and CountCodePoints share one
 * UTF-8 decoder. The functions here keep no state and leave the snapshot as it is.
 */
#include "engine/GameSnapshot.h"

#include "engine/PendingHand.h"
#include "engine/Strengths.h"

#include <optional>
#include <utility>

namespace {

// Decodes one UTF-8 sequence at `at`; returns the code point and moves `at` past it, or nothing
// for a sequence that is not valid UTF-8 (overlong, a surrogate, past U+10FFFF, cut off).
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and pass
    // for ASCII below.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    // Read without a test, so the caller must make sure that `at` lies before the end of the text.
    const unsigned char lead = byte(at);
    int length = 0;
    char32_t point = 0;
    // The smallest code point that needs this many bytes; a smaller result is an overlong form. C0
    // 80, for instance, decodes to 0, below 0x80, and is refused.
    char32_t least = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, point = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, point = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, point = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() - at < static_cast<std::size_t>(length)) {
        return std::nullopt;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(at + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        // Each following byte adds six bits: C3 A9 starts with 3 and becomes 3 * 64 + 0x29 = 0xE9.
        point = (point << 6) | (next & 0x3F);
    }
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return std::nullopt;
    }
    // Moved only on success: after a failure `at` still stands on the lead byte, and
    // CountCodePoints counts on that.
    at += static_cast<std::size_t>(length);
    return point;
}

// Besides the range below the space, which holds tabs and line breaks, this covers DEL and the
// controls U+0080 to U+009F.
bool IsControl(char32_t point) {
    return point < 0x20 || (point >= 0x7F && point <= 0x9F);
}

// What is wrong with the text of a name, or nothing.
std::optional<TSnapshotFaultCode> NameFault(std::string_view name) {
    // An empty name passes, as the loop never runs.
    for (std::size_t at = 0; at < name.size();) {
        const std::optional<char32_t> point = NextCodePoint(name, at);
        if (!point) {
            return TSnapshotFaultCode::NameNotUtf8;
        }
        if (IsControl(*point)) {
            return TSnapshotFaultCode::NameControl;
        }
    }
    return std::nullopt;
}

// Player and entry count from 1, and 0 means that the fault concerns none. For a card, entry is
// its place in the hand. The meaning and order of the numbers depend on the code.
TSnapshotFault Fault(TSnapshotFaultCode code, TSnapshotPart part, int player, int entry,
                     std::vector<std::int64_t> numbers = {}) {
    return TSnapshotFault{code, part, player, entry, std::move(numbers), std::string()};
}

// The cast is needed because a braced list of 64-bit integers does not accept a size_t, which
// would narrow.
std::int64_t Count(std::size_t count) {
    return static_cast<std::int64_t>(count);
}

// How ledger entry `entry` of player `p` follows from the one before, or what is wrong with it.
std::optional<TSnapshotFault> StepFault(const TRules& rules, int p, int entry, std::int32_t before,
                                        std::int32_t after) {
    const std::int64_t change = static_cast<std::int64_t>(after) - before;
    // A penalty takes its points, or every point of a smaller total.
    const auto penalty = [&](bool on, std::int32_t points) {
        // With a penalty of 50, a step from 120 to 70 or from 30 to 0 fits, but 120 to 80 does
        // not. Asking for a real loss keeps an unchanged total of 0 from passing as a penalty.
        return on && change < 0 && after == TotalAfterPenalty(before, points);
    };
    // The ledger does not say why points were lost, so either penalty that is switched on may
    // explain the step.
    if (penalty(rules.MinusesCount, rules.MinusPenalty) ||
        penalty(rules.OvertakingCosts, rules.OvertakePenalty)) {
        return std::nullopt;
    }
    if (change <= 0) {
        const std::int32_t loss = rules.MinusesCount ? rules.MinusPenalty : rules.OvertakePenalty;
        return Fault(TSnapshotFaultCode::TotalNoStep, TSnapshotPart::Totals, p, entry,
                     {before, after, loss});
    }
    if (change % PointStep != 0) {
        return Fault(TSnapshotFaultCode::BankNotFives, TSnapshotPart::Totals, p, entry, {change});
    }
    // The gain is judged against the total before it. The cast loses nothing, since SeatFault lets
    // in no negative total and the gain is therefore no larger than `after`.
    if (BankVerdict(rules, before, static_cast<std::int32_t>(change)) != SubmitOk) {
        return Fault(TSnapshotFaultCode::BankRefused, TSnapshotPart::Totals, p, entry,
                     {change, before});
    }
    return std::nullopt;
}

std::optional<TSnapshotFault> SeatFault(const TRules& rules, const TSeatSnapshot& seat, int p,
                                        TCountChars countChars) {
    // Told before the text is looked at, so a name of a hundred thousand marks costs nothing.
    if (seat.Name.size() > static_cast<std::size_t>(NameByteCapacity)) {
        return Fault(TSnapshotFaultCode::NameBytes, TSnapshotPart::Name, p, 0,
                     {Count(seat.Name.size()), NameByteCapacity});
    }
    if (const std::optional<TSnapshotFaultCode> why = NameFault(seat.Name)) {
        return Fault(*why, TSnapshotPart::Name, p, 0);
    }
    // Characters are counted after the UTF-8 check, so countChars gets valid text. The fault can
    // carry the name for the same reason, and its size is already bounded.
    if (countChars(seat.Name) > static_cast<std::size_t>(NameCapacity)) {
        TSnapshotFault fault =
            Fault(TSnapshotFaultCode::NameTooLong, TSnapshotPart::Name, p, 0, {NameCapacity});
        fault.Name = seat.Name;
        return fault;
    }
    if (FindStrength(seat.PlayedBy) == nullptr) {
        return Fault(TSnapshotFaultCode::UnknownPlayer, TSnapshotPart::PlayedBy, p, 0);
    }
    // The ledger does not record the starting 0, so the first entry is judged as a step from it.
    // Totals of 350 and 300 are checked as 0 to 350, a bank, then 350 to 300, a loss.
    std::int32_t before = 0;
    bool reached = false; // a total from which zero throws count minuses
    for (std::size_t k = 0; k < seat.Totals.size(); ++k) {
        const int entry = static_cast<int>(k) + 1;
        const std::int32_t total = seat.Totals[k];
        // The winning total itself is refused too, as a game in which it was reached is no longer
        // in progress.
        if (total < 0 || total >= rules.WinningTotal) {
            return Fault(TSnapshotFaultCode::TotalOutOfRange, TSnapshotPart::Totals, p, entry,
                         {total, rules.WinningTotal - 1});
        }
        if (std::optional<TSnapshotFault> fault = StepFault(rules, p, entry, before, total)) {
            return fault;
        }
        // Stays true once set: a player who reached the entry score and then fell below it through
        // a penalty may still have minuses.
        reached = reached || total >= rules.EntryScore;
        before = total;
    }
    // MinusStates() counts the possible values including 0, so the highest one allowed, which the
    // fault names, is one less.
    if (seat.Minuses < 0 || seat.Minuses >= rules.MinusStates()) {
        return Fault(TSnapshotFaultCode::MinusesOutOfRange, TSnapshotPart::Minuses, p, 0,
                     {seat.Minuses, rules.MinusStates() - 1});
    }
    if (seat.Minuses > 0 && !reached) {
        return Fault(TSnapshotFaultCode::MinusesTooEarly, TSnapshotPart::Minuses, p, 0,
                     {rules.EntryScore});
    }
    return std::nullopt;
}

std::optional<TSnapshotFault> HandFault(const TGameSnapshot& game) {
    int held = 0;
    for (int k = 1; k <= HandSize; ++k) {
        const TCardSnapshot& card = game.Hand[k];
        if (card.Value < 1 || card.Value > 6) {
            return Fault(TSnapshotFaultCode::CardValue, TSnapshotPart::CardValue, 0, k,
                         {card.Value});
        }
        // The marks are summed into `held`, which is a number of cards only if each mark is 0 or
        // 1.
        if (card.Held != 0 && card.Held != 1) {
            return Fault(TSnapshotFaultCode::HeldMark, TSnapshotPart::CardHeld, 0, k, {card.Held});
        }
        held += card.Held;
    }
    if (game.Phase == TPhase::TurnBegins && held != 0) {
        return Fault(TSnapshotFaultCode::HeldAtTurnStart, TSnapshotPart::Hand, 0, 0);
    }
    if (game.Phase == TPhase::PotPending && held == 0) {
        return Fault(TSnapshotFaultCode::NoneHeld, TSnapshotPart::Hand, 0, 0);
    }
    return std::nullopt;
}

std::optional<TSnapshotFault> PotFault(const TGameSnapshot& game) {
    // A pot of 0 passes here; whether it may be empty depends on the phase, tested next.
    if (game.Pot < 0 || game.Pot > PointsLimit || game.Pot % PointStep != 0) {
        return Fault(TSnapshotFaultCode::PotOutOfRange, TSnapshotPart::Pot, 0, 0,
                     {game.Pot, PointsLimit});
    }
    if (game.Phase == TPhase::TurnBegins && game.Pot != 0) {
        return Fault(TSnapshotFaultCode::PotAtTurnStart, TSnapshotPart::Pot, 0, 0, {game.Pot});
    }
    if (game.Phase == TPhase::PotPending && game.Pot == 0) {
        return Fault(TSnapshotFaultCode::PotEmpty, TSnapshotPart::Pot, 0, 0);
    }
    return std::nullopt;
}

// The ledgers together hold at most MaxLedgerEntries totals, so every game taken up can be kept.
std::optional<TSnapshotFault> LedgerLengthFault(const TGameSnapshot& game) {
    std::size_t entries = 0;
    for (std::size_t k = 0; k < game.Players.size(); ++k) {
        const std::size_t length = game.Players[k].Totals.size();
        // `entries` never exceeds the limit, so the subtraction below cannot wrap. The fault names
        // the first total too many: with a limit of 1000 and 990 totals in earlier ledgers, that
        // is entry 11 of this player.
        if (entries + length > MaxLedgerEntries) {
            return TooManyTotals(static_cast<int>(k) + 1,
                                 static_cast<int>(MaxLedgerEntries - entries) + 1);
        }
        entries += length;
    }
    return std::nullopt;
}

} // namespace

// Works on an unchecked snapshot as well: players beyond MaxPlayers are ignored, and seats without
// a player keep their initial value.
TSeats SeatsOf(const TGameSnapshot& game) {
    TSeats seats{};
    for (std::size_t k = 0; k < game.Players.size() && k < static_cast<std::size_t>(MaxPlayers);
         ++k) {
        seats[static_cast<int>(k) + 1] = game.Players[k].PlayedBy;
    }
    return seats;
}

TSnapshotFault TooManyTotals(int player, int entry) {
    return Fault(TSnapshotFaultCode::TooManyTotals, TSnapshotPart::Totals, player, entry,
                 {Count(MaxLedgerEntries)});
}

// Takes any bytes and always ends, since each round moves on by at least one. The bytes 41 C3 A9
// FF count as 3: two characters and a stray byte.
std::size_t CountCodePoints(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < utf8.size(); ++count) {
        if (!NextCodePoint(utf8, at)) {
            ++at; // a stray byte counts as one character
        }
    }
    return count;
}

std::optional<TSnapshotFault> CheckSnapshot(const TGameSnapshot& game, TCountChars countChars) {
    // The rules come first because the seats' totals and minuses are measured by them.
    if (const std::optional<TRulesFault> rules = CheckRules(game.Rules)) {
        return Fault(TSnapshotFaultCode::BadRules, TSnapshotPart::Rules, 0, 0,
                     {static_cast<std::int64_t>(rules->Field),
                      static_cast<std::int64_t>(rules->Kind), rules->Value, rules->Min,
                      rules->Max});
    }
    const std::size_t count = game.Players.size();
    if (count < static_cast<std::size_t>(MinPlayers) ||
        count > static_cast<std::size_t>(MaxPlayers)) {
        return Fault(TSnapshotFaultCode::PlayerCount, TSnapshotPart::Players, 0, 0,
                     {Count(count), MinPlayers, MaxPlayers});
    }
    if (auto fault = LedgerLengthFault(game)) {
        return fault;
    }
    for (std::size_t k = 0; k < count; ++k) {
        if (auto fault =
                SeatFault(game.Rules, game.Players[k], static_cast<int>(k) + 1, countChars)) {
            return fault;
        }
    }
    if (game.CurrentPlayer < 1 || game.CurrentPlayer > static_cast<std::int32_t>(count)) {
        return Fault(TSnapshotFaultCode::CurrentPlayer, TSnapshotPart::CurrentPlayer, 0, 0,
                     {game.CurrentPlayer, Count(count)});
    }
    // HandFault and PotFault tell just these two phases apart, so any other must be refused before
    // them.
    if (game.Phase != TPhase::TurnBegins && game.Phase != TPhase::PotPending) {
        return Fault(TSnapshotFaultCode::NotInProgress, TSnapshotPart::Phase, 0, 0);
    }
    if (auto fault = HandFault(game)) {
        return fault;
    }
    if (auto fault = PotFault(game)) {
        return fault;
    }
    // Asked last, when the card values, held marks and pot have passed their own checks.
    return game.Phase == TPhase::PotPending ? PendingHandFault(game) : std::nullopt;
}
