#include "session/ComputerPlayers.h"

#include "diagnostics/LogCategories.h"

#include <filesystem>

TComputerPlayers::TComputerPlayers(TExpertTables& tables) : tables_(tables) {}

const TExpertTable* TComputerPlayers::ExpertTable(const TRules& rules) {
    if (!rules.IsDesigned()) {
        return tables_.Table(rules);
    }
    TExpertTableSource& shipped = tables_.Shipped();
    const TExpertTable* table = shipped.Table();
    if (!tableLogged_) {
        tableLogged_ = true;
        if (table != nullptr) {
            qCInfo(LogExpertTable).noquote() << "read" << QString::fromStdString(shipped.Path());
        } else {
            qCWarning(LogExpertTable).noquote()
                << QString::fromStdString(shipped.Problem()) << "- Expert players play as Good";
        }
    }
    return table;
}

std::optional<TExpertTableFault> TComputerPlayers::SeatPlayers(const TSeats& seats,
                                                               const TRules& rules) {
    bool expert = false;
    for (int p = 1; p <= MaxPlayers; ++p) {
        expert = expert || seats[p] == TPlayedBy::ComputerExpert;
    }
    // Only a game with an Expert seat reads the table.
    const TExpertTable* table = expert ? ExpertTable(rules) : nullptr;
    for (int p = 1; p <= MaxPlayers; ++p) {
        players_[p] = MakeStrategy(seats[p], table, seeds_());
    }
    seats_ = seats;
    expertSeated_ = expert;
    seatedTable_ = table;
    return expert && rules.IsDesigned() ? tables_.Shipped().TakeFault() : std::nullopt;
}

bool TComputerPlayers::WantsBank(const TTurnFlow& flow) {
    const std::int32_t p = flow.CurrentPlayer();
    if (!IsPlayerNumber(p) || !players_[p]) {
        return false;
    }
    // A table solved since the game began is taken up by the Expert seats at their next move.
    if (ExpertWithoutTable() && seats_[p] == TPlayedBy::ComputerExpert) {
        if (const TExpertTable* table = tables_.Table(flow.Rules())) {
            seatedTable_ = table;
            for (int seat = 1; seat <= MaxPlayers; ++seat) {
                if (seats_[seat] == TPlayedBy::ComputerExpert) {
                    players_[seat] = MakeStrategy(TPlayedBy::ComputerExpert, table, seeds_());
                }
            }
        }
    }
    return players_[p]->Decide(flow) == TDecision::Bank;
}

std::string ExpertTablePath(const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    for (const std::string& folder : folders) {
        const fs::path candidate = fs::path(folder) / ExpertTableFileName;
        if (fs::is_regular_file(candidate, ignored)) {
            return candidate.string();
        }
    }
    // Not found: the first place is named in the message that Expert plays as Good. Without a
    // known folder there is no path at all, so nothing is read from the current folder.
    return folders.empty() ? std::string()
                           : (fs::path(folders.front()) / ExpertTableFileName).string();
}
