// Computer players. A strategy is asked only when it is its seat's turn and the flow can throw;
// it answers Bank only when the flow can bank and the gates accept the pot.
//   Easy:   banks once the pot reaches a mark it draws afresh each turn from its own generator.
//   Good:   maximises the points it expects to bank this turn (GoodPlan.h).
//   Expert: maximises its chance to win against the table of ExpertTable.h; with three or four
//           players it plays the two-player game against the opponent with the highest total.
//           Without a table of the game's rules it plays as Good.
#pragma once

#include "engine/FlowEvents.h"
#include "strategy/ChoiceWorth.h"
#include "strategy/ExpertTable.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class TTurnFlow;

class IStrategy {
public:
    virtual ~IStrategy() = default;
    virtual TDecision Decide(const TTurnFlow& flow) = 0;
};

/// A computer player of the given strength, or null for a person. `table` may be null or of
/// other rules than a game's (an Expert then plays that game as Good) and must outlive the
/// strategy; `seed` feeds Easy's variety.
std::unique_ptr<IStrategy> MakeStrategy(TPlayedBy strength, const TExpertTable* table,
                                        std::uint64_t seed);

/// The command-line name of a strength ("person", "easy", "good", "expert"), "?" for none.
const char* StrengthName(TPlayedBy strength);

/// The Expert table of one rule set: loaded from its path the first time an Expert seat needs
/// it (so a game without one never pays for it), then kept. Thread-safe.
class TExpertTableSource {
public:
    TExpertTableSource(std::string path, const TRules& rules)
        : path_(std::move(path)), rules_(rules) {}

    /// The table, or null when it is missing, damaged or foreign.
    const TExpertTable* Table();
    /// Once, after a failed load: why the table cannot be used; none otherwise.
    std::optional<TExpertTableFault> TakeFault();
    /// TakeFault in English for a tool ("Expert players play as Good: ..."); empty when none.
    std::string TakeNotice();
    /// The file the table is read from, and the rules it must be of.
    const std::string& Path() const { return path_; }
    const TRules& Rules() const { return rules_; }
    /// Why the table cannot be used, naming the file (loading it first); empty when it can.
    std::string Problem();

private:
    std::string path_;
    TRules rules_;
    std::once_flag once_;
    TExpertTableLoad load_;
    std::mutex noticeMutex_;
    bool noticeGiven_ = false;
};
