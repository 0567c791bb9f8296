#include "session/ComputerPlayers.h"

#include "diagnostics/LogCategories.h"

#include <filesystem>

TComputerPlayers::TComputerPlayers(std::string expertTablePath)
    : tables_(std::move(expertTablePath), TRules::Designed()) {}

const TExpertTable* TComputerPlayers::ExpertTable() {
    const TExpertTable* table = tables_.Table();
    if (!tableLogged_) {
        tableLogged_ = true;
        if (table != nullptr) {
            qCInfo(LogExpertTable).noquote() << "read" << QString::fromStdString(tables_.Path());
        } else {
            qCWarning(LogExpertTable).noquote()
                << QString::fromStdString(tables_.Problem()) << "- Expert players play as Good";
        }
    }
    return table;
}

std::optional<TExpertTableFault> TComputerPlayers::SeatPlayers(const TSeats& seats) {
    bool expert = false;
    for (int p = 1; p <= MaxPlayers; ++p) {
        expert = expert || seats[p] == TPlayedBy::ComputerExpert;
    }
    // Only a game with an Expert seat reads the table.
    const TExpertTable* table = expert ? ExpertTable() : nullptr;
    for (int p = 1; p <= MaxPlayers; ++p) {
        players_[p] = MakeStrategy(seats[p], table, seeds_());
    }
    return expert ? tables_.TakeFault() : std::nullopt;
}

bool TComputerPlayers::WantsBank(const TTurnFlow& flow) {
    const std::int32_t p = flow.CurrentPlayer();
    if (!IsPlayerNumber(p) || !players_[p]) {
        return false;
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
