/*
 * Stores a solved two-player game as one 16-bit number per state and moves it to and from a binary
 * file. Values pass through a clamp and a rounding into the table; encoding puts a header in front
 * of them and a checksum behind, and saving writes those bytes to disk. Loading goes the other way
 * and hands out a table only after the magic, version, size, checksum and rule fingerprint have
 * all matched. The fingerprint is a running hash over rule numbers, throw odds and the results of
 * the rule functions, so its order of mixing is part of the file format.
 */
#include "strategy/ExpertTable.h"

#include "strategy/ExpertChoices.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// The layout is magic at byte 0, version at 8, fingerprint at 12 and state count at 20, which
// makes 24. The decoder reads these offsets as plain numbers, so a change here has to be made
// there and in the encoder too.
constexpr std::size_t HeaderSize = 24;
constexpr std::size_t TrailerSize = 8;
static_assert(ExpertTableFileSize(1) == HeaderSize + 2 + TrailerSize);

// Writes the lowest byte first whatever the machine's own byte order: 0x1234 in 2 bytes becomes
// 0x34, 0x12. Bits above the given number of bytes are dropped.
void PutLittle(std::vector<unsigned char>& out, std::uint64_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) {
        out.push_back(static_cast<unsigned char>(value >> (8 * k)));
    }
}

// Starts at the highest byte so that each shift makes room for the next lower one, undoing
// PutLittle. The caller must make sure that all the bytes are there.
std::uint64_t GetLittle(const unsigned char* in, int bytes) {
    std::uint64_t value = 0;
    for (int k = bytes - 1; k >= 0; --k) {
        value = value << 8 | in[k];
    }
    return value;
}

// Hashes the bytes of the value as they lie in memory, so the width of T counts as well: the same
// number as a 32-bit and as a 64-bit integer gives different hashes.
template <typename T> void Mix(std::uint64_t& hash, T value) {
    hash = Fnv1a64(&value, sizeof value, hash);
}

} // namespace

TExpertTable::TExpertTable(const TRules& rules, std::vector<std::uint16_t> quantised)
    : model_(rules), quantised_(std::move(quantised)),
      choices_(std::make_shared<TExpertChoices>()) {
    // Ties the length to the rules: a short vector is filled up with zeros and a long one is cut.
    quantised_.resize(model_.StateCount());
}

// Rounds each value to the nearest multiple of 1/Scale, so a value within 0 to 1 shifts by at most
// half a step. States past the end of `values` stay 0, and surplus values are ignored.
TExpertTable TExpertTable::FromValues(const TRules& rules, const std::vector<double>& values) {
    std::vector<std::uint16_t> quantised(TExpertModel(rules).StateCount());
    for (std::size_t k = 0; k < quantised.size() && k < values.size(); ++k) {
        quantised[k] =
            static_cast<std::uint16_t>(std::lround(std::clamp(values[k], 0.0, 1.0) * Scale));
    }
    return TExpertTable(rules, std::move(quantised));
}

// Takes totals in points, while the model's index counts in steps of PointStep; the division drops
// any remainder.
double TExpertTable::WinChance(std::int32_t own, std::int32_t other, int ownMinuses,
                               int otherMinuses) const {
    return (*this)(model_.StateIndex(own / PointStep, other / PointStep, ownMinuses, otherMinuses));
}

bool TExpertTable::Banks(const TExpertTurn& turn) const {
    return choices_->Banks(*this, turn);
}

// Passing an earlier result as `hash` continues it: hashing A and then B gives the same as hashing
// A and B joined. With size 0 the hash comes back unchanged.
std::uint64_t Fnv1a64(const void* data, std::size_t size, std::uint64_t hash) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t k = 0; k < size; ++k) {
        hash ^= bytes[k];
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::uint64_t RulesFingerprint(const TRules& rules) {
    std::uint64_t hash = Fnv1a64("jorvalen rules", 14);
    const TExpertModel model(rules);
    const int totalSteps = model.TotalSteps();
    for (const std::int32_t number :
         {PointStep, rules.EntryScore, rules.MinusPenalty, rules.MinusLimit,
          rules.FinalGateException, rules.WinningTotal}) {
        Mix(hash, number);
    }
    const TThrowOdds& odds = ThrowOdds();
    Mix(hash, odds.InSteps);
    for (int free = 1; free <= 5; ++free) {
        Mix(hash, odds.Zero[static_cast<std::size_t>(free)]);
        // The fields are mixed one by one rather than the whole struct, which keeps any padding
        // bytes out of the hash.
        for (const TThrowOutcome& o : odds.Scoring[static_cast<std::size_t>(free)]) {
            Mix(hash, o.Steps);
            Mix(hash, o.FreeAfter);
            Mix(hash, o.Chance);
        }
    }
    for (int own = 0; own < totalSteps; ++own) {
        // Runs up to and including the pot that brings the total exactly to totalSteps.
        for (int pot = 1; own + pot <= totalSteps; ++pot) {
            Mix(hash,
                static_cast<std::int32_t>(BankVerdict(rules, own * PointStep, pot * PointStep)));
        }
        for (int minuses = 0; minuses < model.MinusCounts(); ++minuses) {
            const TAfterZeroThrow z = AfterZeroThrow(rules, own * PointStep, minuses);
            Mix(hash, z.Total);
            Mix(hash, z.Minuses);
        }
        // The overtake, for pots up to 100 against every other total.
        for (int other = 0; other < totalSteps; ++other) {
            // Packs 20 yes-or-no answers into one number, pot 1 ending in bit 19 and pot 20 in bit
            // 0. If only pot 20 costs something, bits is 1.
            std::uint32_t bits = 0;
            for (int pot = 1; pot <= 20; ++pot) {
                bits = bits << 1 | (OvertakeCosts(rules, own * PointStep, (own + pot) * PointStep,
                                                  other * PointStep)
                                        ? 1u
                                        : 0u);
            }
            Mix(hash, bits);
        }
    }
    // The checks above leave out the size of the overtaking penalty, and the designed game's
    // fingerprint is fixed by the shipped table; any other rule set is also named by its every
    // number, so that no two rule sets share a table.
    if (!rules.IsDesigned()) {
        Mix(hash, RulesKey(rules));
    }
    return hash;
}

std::vector<unsigned char> EncodeExpertTable(const TExpertTable& table) {
    return EncodeExpertTable(table, RulesFingerprint(table.Rules()));
}

// Takes the fingerprint and version as given and does not check them against the table.
std::vector<unsigned char> EncodeExpertTable(const TExpertTable& table, std::uint64_t fingerprint,
                                             std::uint32_t version) {
    std::vector<unsigned char> out(std::begin(ExpertTableMagic), std::end(ExpertTableMagic));
    out.reserve(ExpertTableFileSize(table.Quantised().size()));
    PutLittle(out, version, 4);
    PutLittle(out, fingerprint, 8);
    PutLittle(out, table.Quantised().size(), 4);
    for (const std::uint16_t q : table.Quantised()) {
        PutLittle(out, q, 2);
    }
    // The hash is worked out before PutLittle appends anything, so it covers the header and all
    // values but not itself. The decoder leaves out the same last 8 bytes.
    PutLittle(out, Fnv1a64(out.data(), out.size()), 8);
    return out;
}

// Writes to a neighbouring ".part" file first and renames it only when complete, so a failed write
// leaves a table already at `path` as it was.
bool SaveExpertTable(const TExpertTable& table, const std::string& path, std::string& error) {
    const std::vector<unsigned char> bytes = EncodeExpertTable(table);
    const std::string temporary = path + ".part";
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the one test after it catches a failed open,
    // write or flush.
    file.close();
    if (!file) {
        error = "Cannot write the expert table " + path + ": " + std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "Cannot write the expert table " + path + ": " + std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

namespace {

TExpertTableLoad Refused(TExpertTableFault fault) {
    TExpertTableLoad load;
    load.Fault = std::move(fault);
    // Reads load.Fault because `fault` has already been moved from.
    load.Error = ExpertTableFaultEnglish(load.Fault);
    return load;
}

} // namespace

// Gives an empty string for None, the one kind that is no fault.
std::string ExpertTableFaultEnglish(const TExpertTableFault& fault) {
    using TKind = TExpertTableFault::TKind;
    const std::string what = "The expert table " + fault.File;
    switch (fault.Kind) {
    case TKind::None:
        break;
    case TKind::CannotOpen:
        return what + " cannot be read: " + fault.SystemDetail + ".";
    case TKind::CannotRead:
        return what + " cannot be read.";
    case TKind::NotATable:
        return fault.File + " is not an expert table.";
    case TKind::CutShort:
        return what + " is damaged: it is cut short.";
    case TKind::OtherVersion:
        return what + " has format version " + std::to_string(fault.Number) +
               "; this program reads version " + std::to_string(ExpertTableVersion) + ".";
    case TKind::WrongSize:
        return what + " is damaged: it holds " + std::to_string(fault.Number) +
               " bytes instead of " + std::to_string(fault.Expected) + ".";
    case TKind::WrongChecksum:
        return what + " is damaged: its checksum does not match.";
    case TKind::OtherRules:
        return what + " was computed for other rules than the game's.";
    }
    return {};
}

// The order of the checks matters: each one makes the next safe to read or sensible to report. The
// version comes before size and checksum, since another version may be laid out differently.
TExpertTableLoad DecodeExpertTable(const std::vector<unsigned char>& bytes, const std::string& name,
                                   const TRules& rules) {
    using TKind = TExpertTableFault::TKind;
    if (bytes.size() < sizeof ExpertTableMagic ||
        !std::equal(std::begin(ExpertTableMagic), std::end(ExpertTableMagic), bytes.begin())) {
        return Refused({TKind::NotATable, name, {}, 0});
    }
    if (bytes.size() < HeaderSize) {
        return Refused({TKind::CutShort, name, {}, 0});
    }
    const auto version = static_cast<std::uint32_t>(GetLittle(&bytes[8], 4));
    if (version != ExpertTableVersion) {
        return Refused({TKind::OtherVersion, name, {}, version});
    }
    // A whole file of another rule set is told apart from a damaged one: its size agrees with
    // the count in its header and its checksum holds, only the fingerprint differs.
    const std::size_t states = TExpertModel(rules).StateCount();
    const std::size_t expected = ExpertTableFileSize(states);
    const std::uint64_t count = GetLittle(&bytes[20], 4);
    // Measured against the file's own count, so that an intact table of other rules gets past here
    // and is reported as such below. A count of 1000 calls for 24 + 2000 + 8 = 2032 bytes.
    if (bytes.size() != ExpertTableFileSize(count)) {
        return Refused({TKind::WrongSize, name, {}, bytes.size(), expected});
    }
    if (Fnv1a64(bytes.data(), bytes.size() - TrailerSize) !=
        GetLittle(&bytes[bytes.size() - TrailerSize], 8)) {
        return Refused({TKind::WrongChecksum, name, {}, 0});
    }
    if (GetLittle(&bytes[12], 8) != RulesFingerprint(rules)) {
        return Refused({TKind::OtherRules, name, {}, 0});
    }
    // With this passed, the loop below stays within the bytes, as the size was already found to
    // fit `count`.
    if (count != states) {
        return Refused({TKind::WrongSize, name, {}, bytes.size(), expected});
    }
    std::vector<std::uint16_t> quantised(states);
    for (std::size_t k = 0; k < states; ++k) {
        // Value k starts at byte 24 + 2k, so state 3 is read from bytes 30 and 31.
        quantised[k] = static_cast<std::uint16_t>(GetLittle(&bytes[HeaderSize + 2 * k], 2));
    }
    TExpertTableLoad load;
    load.Table = std::make_shared<const TExpertTable>(rules, std::move(quantised));
    return load;
}

TExpertTableLoad LoadExpertTable(const std::string& path, const TRules& rules) {
    using TKind = TExpertTableFault::TKind;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // errno is read straight after the failed open, before another call can overwrite it.
        return Refused({TKind::CannotOpen, path, std::strerror(errno), 0});
    }
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    if (file.bad()) {
        return Refused({TKind::CannotRead, path, {}, 0});
    }
    return DecodeExpertTable(bytes, path, rules);
}
