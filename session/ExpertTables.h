// The Expert's tables of the session, one for each rule set a game is played under: the shipped
// one for the designed rules; for any other rule set one solved in the background the first
// time it is needed, then kept in the program's data folder under the rules' key and read from
// there in later runs. A kept file that is damaged or of other rules is refused and solved
// again; a solved table is written whole under a temporary name and then renamed.
#pragma once

#include "strategy/Strategy.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class TExpertTables : public QObject {
    Q_OBJECT

public:
    /// `shippedPath`: the designed game's table; `cacheFolder`: where solved tables are kept
    /// (empty: nowhere, and each run solves again).
    TExpertTables(std::string shippedPath, QString cacheFolder, QObject* parent = nullptr);
    /// Cancels a solve in progress and waits for its thread.
    ~TExpertTables() override;
    TExpertTables(const TExpertTables&) = delete;
    TExpertTables& operator=(const TExpertTables&) = delete;

    /// The table of `rules` when it is at hand: the shipped one (read on first use), one solved
    /// in this run, or one read now from the kept file. Null otherwise.
    const TExpertTable* Table(const TRules& rules);
    /// The shipped table's source, for its fault and the log.
    TExpertTableSource& Shipped() { return shipped_; }

    /// Starts solving `rules` in the background; nothing when their table is at hand or being
    /// solved. A solve of other rules still running is cancelled first.
    void Solve(const TRules& rules);
    /// Stops the solve in progress; Finished(false) follows.
    void Cancel();
    bool Solving() const { return worker_.joinable(); }

    /// The file a rule set's solved table is kept in; empty without a folder.
    QString CacheFile(const TRules& rules) const;

signals:
    /// The solve is `fraction` done (0 to 1); `secondsLeft` is the time still to wait, estimated
    /// from the time so far, or negative while too little is done to tell.
    void Progress(double fraction, double secondsLeft);
    /// The solve ended: `solved` when its table is at hand now, false when cancelled.
    void Finished(bool solved);

private:
    void Done(int generation, const std::shared_ptr<const TExpertTable>& table);

    TExpertTableSource shipped_;
    QString cacheFolder_;
    std::vector<std::shared_ptr<const TExpertTable>> solved_;
    std::vector<TRules> tried_; // rule sets whose kept file was read (or found missing) once
    std::optional<TRules> solving_;
    int generation_ = 0; // of the latest solve; the news of an earlier one is dropped
    std::atomic<bool> cancel_{false};
    std::thread worker_;
};

/// The folder the program keeps solved tables in: "expert-tables" in its data folder; empty
/// when the system names no absolute data folder (nothing is kept then, never in the current
/// folder).
QString ExpertTableCacheFolder();
