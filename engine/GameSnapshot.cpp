#include "engine/GameSnapshot.h"

#include "engine/PendingHand.h"
#include "engine/Strengths.h"

#include <optional>

namespace {

// Decodes one UTF-8 sequence at `at`; returns the code point and moves `at` past it, or nothing
// for a sequence that is not valid UTF-8 (overlong, a surrogate, past U+10FFFF, cut off).
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(at);
    int length = 0;
    char32_t point = 0;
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
        point = (point << 6) | (next & 0x3F);
    }
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return std::nullopt;
    }
    at += static_cast<std::size_t>(length);
    return point;
}

bool IsControl(char32_t point) {
    return point < 0x20 || (point >= 0x7F && point <= 0x9F);
}

// What is wrong with the text of a name, or nothing.
std::optional<std::string> NameFault(std::string_view name) {
    for (std::size_t at = 0; at < name.size();) {
        const std::optional<char32_t> point = NextCodePoint(name, at);
        if (!point) {
            return "is not valid UTF-8 text";
        }
        if (IsControl(*point)) {
            return "holds a control character";
        }
    }
    return std::nullopt;
}

TSnapshotFault Fault(TSnapshotPart part, int player, int entry, std::string text) {
    return TSnapshotFault{part, player, entry, std::move(text)};
}

std::string Num(std::int64_t number) {
    return std::to_string(number);
}

// How one ledger entry follows from the one before, or what is wrong with it.
std::optional<std::string> StepFault(std::int32_t before, std::int32_t after) {
    const std::int64_t change = static_cast<std::int64_t>(after) - before;
    // A loss needs a total of 50 or more, so it never leads below 0 (checked before this).
    if (change == -PenaltyPoints) {
        return std::nullopt;
    }
    if (change <= 0) {
        return "goes from " + Num(before) + " to " + Num(after) +
               ", neither a bank nor a loss of " + Num(PenaltyPoints) + " points";
    }
    if (change % 5 != 0) {
        return "banks " + Num(change) + " points, not a multiple of 5";
    }
    if (BankVerdict(before, static_cast<std::int32_t>(change)) != SubmitOk) {
        return "banks " + Num(change) + " points from " + Num(before) + ", which the gates refuse";
    }
    return std::nullopt;
}

std::optional<TSnapshotFault> SeatFault(const TSeatSnapshot& seat, int p, TCountChars countChars) {
    // Told before the text is looked at, so a name of a hundred thousand marks costs nothing.
    if (seat.Name.size() > static_cast<std::size_t>(NameByteCapacity)) {
        return Fault(TSnapshotPart::Name, p, 0,
                     "the name of player " + Num(p) + " is " +
                         Num(static_cast<std::int64_t>(seat.Name.size())) +
                         " bytes long, more than " + Num(NameByteCapacity));
    }
    if (const std::optional<std::string> why = NameFault(seat.Name)) {
        return Fault(TSnapshotPart::Name, p, 0, "the name of player " + Num(p) + " " + *why);
    }
    if (countChars(seat.Name) > static_cast<std::size_t>(NameCapacity)) {
        return Fault(TSnapshotPart::Name, p, 0,
                     "the name \"" + seat.Name + "\" is longer than " + Num(NameCapacity) +
                         " characters");
    }
    if (FindStrength(seat.PlayedBy) == nullptr) {
        return Fault(TSnapshotPart::PlayedBy, p, 0, "player " + Num(p) + " has no known player");
    }
    std::int32_t before = 0;
    bool reached = false; // a total from which zero throws count minuses
    for (std::size_t k = 0; k < seat.Totals.size(); ++k) {
        const int entry = static_cast<int>(k) + 1;
        const std::int32_t total = seat.Totals[k];
        const std::string where = "total " + Num(entry) + " of player " + Num(p);
        if (total < 0 || total >= WinningTotal) {
            return Fault(TSnapshotPart::Totals, p, entry,
                         where + " is " + Num(total) + ", not 0 to " + Num(WinningTotal - 1) +
                             " as in a game in progress");
        }
        if (const std::optional<std::string> why = StepFault(before, total)) {
            return Fault(TSnapshotPart::Totals, p, entry, where + " " + *why);
        }
        reached = reached || total >= StartingGateEnd;
        before = total;
    }
    if (seat.Minuses < 0 || seat.Minuses >= MinusLimit) {
        return Fault(TSnapshotPart::Minuses, p, 0,
                     "player " + Num(p) + " has " + Num(seat.Minuses) + " minuses, not 0 to " +
                         Num(MinusLimit - 1));
    }
    if (seat.Minuses > 0 && !reached) {
        return Fault(TSnapshotPart::Minuses, p, 0,
                     "player " + Num(p) + " has minuses but never had a total of " +
                         Num(StartingGateEnd) + " or more");
    }
    return std::nullopt;
}

std::optional<TSnapshotFault> HandFault(const TGameSnapshot& game) {
    int held = 0;
    for (int k = 1; k <= HandSize; ++k) {
        const TCardSnapshot& card = game.Hand[k];
        if (card.Value < 1 || card.Value > 6) {
            return Fault(TSnapshotPart::CardValue, 0, k,
                         "card " + Num(k) + " has the value " + Num(card.Value) + ", not 1 to 6");
        }
        if (card.Held != 0 && card.Held != 1) {
            return Fault(TSnapshotPart::CardHeld, 0, k,
                         "card " + Num(k) + " has the held mark " + Num(card.Held) +
                             ", not 0 or 1");
        }
        held += card.Held;
    }
    if (game.Phase == TPhase::TurnBegins && held != 0) {
        return Fault(TSnapshotPart::Hand, 0, 0, "a turn that begins has no held card");
    }
    if (game.Phase == TPhase::PotPending && held == 0) {
        return Fault(TSnapshotPart::Hand, 0, 0, "a pending pot has at least one held card");
    }
    return std::nullopt;
}

std::optional<TSnapshotFault> PotFault(const TGameSnapshot& game) {
    if (game.Pot < 0 || game.Pot > PointsLimit || game.Pot % 5 != 0) {
        return Fault(TSnapshotPart::Pot, 0, 0,
                     "the pot of " + Num(game.Pot) + " is not a multiple of 5 from 0 to " +
                         Num(PointsLimit));
    }
    if (game.Phase == TPhase::TurnBegins && game.Pot != 0) {
        return Fault(TSnapshotPart::Pot, 0, 0,
                     "the pot is " + Num(game.Pot) + ", but a turn that begins has a pot of 0");
    }
    if (game.Phase == TPhase::PotPending && game.Pot == 0) {
        return Fault(TSnapshotPart::Pot, 0, 0, "the pot is 0, but a pending pot holds points");
    }
    return std::nullopt;
}

// The ledgers together hold at most MaxLedgerEntries totals, so every game taken up can be kept.
std::optional<TSnapshotFault> LedgerLengthFault(const TGameSnapshot& game) {
    std::size_t entries = 0;
    for (std::size_t k = 0; k < game.Players.size(); ++k) {
        const std::size_t length = game.Players[k].Totals.size();
        if (entries + length > MaxLedgerEntries) {
            const int p = static_cast<int>(k) + 1;
            const int entry = static_cast<int>(MaxLedgerEntries - entries) + 1;
            return Fault(TSnapshotPart::Totals, p, entry,
                         "total " + Num(entry) + " of player " + Num(p) + " is one more than the " +
                             Num(static_cast<std::int64_t>(MaxLedgerEntries)) +
                             " totals a game holds");
        }
        entries += length;
    }
    return std::nullopt;
}

} // namespace

TSeats SeatsOf(const TGameSnapshot& game) {
    TSeats seats{};
    for (std::size_t k = 0; k < game.Players.size() && k < static_cast<std::size_t>(MaxPlayers);
         ++k) {
        seats[static_cast<int>(k) + 1] = game.Players[k].PlayedBy;
    }
    return seats;
}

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
    const std::size_t count = game.Players.size();
    if (count < static_cast<std::size_t>(MinPlayers) ||
        count > static_cast<std::size_t>(MaxPlayers)) {
        return Fault(TSnapshotPart::Players, 0, 0,
                     "the number of players is " + Num(static_cast<std::int64_t>(count)) +
                         ", not " + Num(MinPlayers) + " to " + Num(MaxPlayers));
    }
    if (auto fault = LedgerLengthFault(game)) {
        return fault;
    }
    for (std::size_t k = 0; k < count; ++k) {
        if (auto fault = SeatFault(game.Players[k], static_cast<int>(k) + 1, countChars)) {
            return fault;
        }
    }
    if (game.CurrentPlayer < 1 || game.CurrentPlayer > static_cast<std::int32_t>(count)) {
        return Fault(TSnapshotPart::CurrentPlayer, 0, 0,
                     "the current player is " + Num(game.CurrentPlayer) + ", not 1 to " +
                         Num(static_cast<std::int64_t>(count)));
    }
    if (game.Phase != TPhase::TurnBegins && game.Phase != TPhase::PotPending) {
        return Fault(TSnapshotPart::Phase, 0, 0,
                     "the game is not in progress: only a turn that begins or a pending pot "
                     "can be taken up");
    }
    if (auto fault = HandFault(game)) {
        return fault;
    }
    if (auto fault = PotFault(game)) {
        return fault;
    }
    return game.Phase == TPhase::PotPending ? PendingHandFault(game) : std::nullopt;
}
