// The Expert's table: the two-player chance to win of every start-of-turn state of one rule set,
// as written by jorvalen-solve. Each value is kept in 16 bits (value x 65535, rounded), 720,000
// bytes for the 360,000 states of the designed game. The file:
//   bytes 0-7    magic "JORVXPT\n"
//   8-11         format version (little-endian, ExpertTableVersion)
//   12-19        fingerprint of the rules the table was solved for (RulesFingerprint)
//   20-23        number of values (the model's StateCount)
//   24-...       the values, 16-bit little-endian, in StateIndex order
//   last 8       FNV-1a 64 of every byte before it
#pragma once

#include "strategy/ExpertModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TExpertChoices;

inline constexpr std::uint32_t ExpertTableVersion = 1;
inline constexpr char ExpertTableMagic[8] = {'J', 'O', 'R', 'V', 'X', 'P', 'T', '\n'};
/// The size of a table file in bytes: its header, the values and the checksum.
constexpr std::size_t ExpertTableFileSize(std::size_t states) {
    return 24 + 2 * states + 8;
}
/// The file name the tool writes and the program looks for.
inline constexpr const char* ExpertTableFileName = "expert2p.bin";

class TExpertTable {
public:
    static constexpr double Scale = 65535.0;

    /// From quantised values of the states of `rules`, StateCount of them.
    TExpertTable(const TRules& rules, std::vector<std::uint16_t> quantised);
    /// Rounds exact values (clamped to 0..1) to the table's 16 bits.
    static TExpertTable FromValues(const TRules& rules, const std::vector<double>& values);

    /// The rules the table was solved for, and their states.
    const TRules& Rules() const { return model_.Rules(); }
    const TExpertModel& Model() const { return model_; }

    double operator()(std::size_t index) const { return quantised_[index] * (1.0 / Scale); }
    /// The chance that the mover wins from a state (totals in points).
    double WinChance(std::int32_t own, std::int32_t other, int ownMinuses, int otherMinuses) const;
    const std::vector<std::uint16_t>& Quantised() const { return quantised_; }

    /// True when the Expert banks in `turn`, a pot the gates accept below the win: banking is
    /// worth at least throwing on. The turn of a state is reckoned whole the first time the
    /// state is asked for, and its choices kept (ExpertChoices.h). Thread-safe.
    bool Banks(const TExpertTurn& turn) const;

private:
    TExpertModel model_;
    std::vector<std::uint16_t> quantised_;
    // Shared by copies, which hold the same values.
    std::shared_ptr<TExpertChoices> choices_;
};

/// FNV-1a, 64 bits, continuing from `hash`.
std::uint64_t Fnv1a64(const void* data, std::size_t size,
                      std::uint64_t hash = 0xcbf29ce484222325ULL);

/// A hash of what the rules do in every case the table depends on: the odds of each throw, the
/// bank verdicts, the zero throw and the overtaking penalty, and the numbers of the rules. A
/// table solved for other rules carries another fingerprint.
std::uint64_t RulesFingerprint(const TRules& rules);

/// The bytes of a table file, with the fingerprint of the table's rules.
std::vector<unsigned char> EncodeExpertTable(const TExpertTable& table);
/// The same with another fingerprint or version, as a foreign file would have them.
std::vector<unsigned char> EncodeExpertTable(const TExpertTable& table, std::uint64_t fingerprint,
                                             std::uint32_t version = ExpertTableVersion);
/// Writes a table file; false with a message on failure. The file is written whole under a
/// temporary name first and then renamed, so a reader never meets half a table.
bool SaveExpertTable(const TExpertTable& table, const std::string& path, std::string& error);

/// Why a table file cannot be used, as facts the program's window words.
struct TExpertTableFault {
    enum class TKind : std::uint8_t {
        None,          ///< it can be used
        CannotOpen,    ///< the file cannot be opened: SystemDetail says why
        CannotRead,    ///< reading it failed part way
        NotATable,     ///< it does not begin as a table file does
        CutShort,      ///< it ends within its header
        OtherVersion,  ///< Number is its format version, not ExpertTableVersion
        WrongSize,     ///< Number is its size in bytes, not Expected
        WrongChecksum, ///< its checksum does not match its bytes
        OtherRules,    ///< it was solved for other rules
    };
    TKind Kind = TKind::None;
    /// The file, as named to the load.
    std::string File;
    std::string SystemDetail;
    std::uint64_t Number = 0;
    std::uint64_t Expected = 0;
    bool operator==(const TExpertTableFault&) const = default;
};

/// The fault in English, naming the file: for the tools and the log.
std::string ExpertTableFaultEnglish(const TExpertTableFault& fault);

struct TExpertTableLoad {
    std::shared_ptr<const TExpertTable> Table; ///< null when the file cannot be used
    TExpertTableFault Fault;                   ///< why not
    std::string Error;                         ///< why not, in English (ExpertTableFaultEnglish)
};

/// Checks the bytes of a table file (named `name` in a message) and takes the table from them;
/// a table of other rules than `rules` is refused.
TExpertTableLoad DecodeExpertTable(const std::vector<unsigned char>& bytes, const std::string& name,
                                   const TRules& rules);
/// Reads and checks a table file of `rules`.
TExpertTableLoad LoadExpertTable(const std::string& path, const TRules& rules);
