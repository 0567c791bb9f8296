/*
 * Hands out the Expert's table of a rule set from memory or from its kept file, and solves a
 * lacking one on a second thread. Table only looks and never starts a solve; Solve starts one. The
 * worker saves its table and posts the result to Done, which keeps it, joins the thread and emits
 * Finished. Progress and results come back as queued calls, so the worker itself changes none of
 * the members.
 */
#include "session/ExpertTables.h"

#include "diagnostics/LogCategories.h"
#include "strategy/ExpertSolver.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <chrono>

namespace {

// Below this much done, the time so far says too little of the time left.
constexpr double FirstEstimate = 0.05;

} // namespace

TExpertTables::TExpertTables(std::string shippedPath, QString cacheFolder, QObject* parent)
    : QObject(parent), shipped_(std::move(shippedPath), TRules::Designed()),
      cacheFolder_(std::move(cacheFolder)) {}

TExpertTables::~TExpertTables() {
    // The worker uses this object and its cancel flag, so it must have ended before the members
    // go.
    cancel_.store(true);
    if (worker_.joinable()) {
        worker_.join();
    }
}

QString TExpertTables::CacheFile(const TRules& rules) const {
    if (cacheFolder_.isEmpty()) {
        return {};
    }
    // The key is padded to 16 hexadecimal digits: 0x2a would give expert2p-000000000000002a.bin.
    return QDir(cacheFolder_)
        .filePath(QStringLiteral("expert2p-%1.bin").arg(RulesKey(rules), 16, 16, QLatin1Char('0')));
}

const TExpertTable* TExpertTables::Table(const TRules& rules) {
    if (rules.IsDesigned()) {
        return shipped_.Table();
    }
    for (const auto& table : solved_) {
        if (table->Rules() == rules) {
            return table.get();
        }
    }
    // The kept file is read once a run: a refused one is solved again when a game needs it.
    const QString file = CacheFile(rules);
    if (file.isEmpty() || std::find(tried_.begin(), tried_.end(), rules) != tried_.end() ||
        (solving_ && *solving_ == rules)) {
        return nullptr;
    }
    tried_.push_back(rules);
    const TExpertTableLoad load = LoadExpertTable(QFile::encodeName(file).toStdString(), rules);
    if (!load.Table) {
        if (load.Fault.Kind != TExpertTableFault::TKind::CannotOpen) {
            qCWarning(LogExpertTable).noquote()
                << QString::fromStdString(load.Error) << "- it is solved again";
        }
        return nullptr;
    }
    qCInfo(LogExpertTable).noquote() << "read" << file;
    // Entries are never taken out, and a growing vector moves only the shared pointers, so the
    // plain pointer returned stays valid as long as this object lives.
    solved_.push_back(load.Table);
    return load.Table.get();
}

void TExpertTables::Solve(const TRules& rules) {
    if (solving_ && *solving_ == rules) {
        return;
    }
    if (Table(rules) != nullptr) {
        return;
    }
    Cancel();
    if (worker_.joinable()) {
        worker_.join();
    }
    // Lowered only after the join; any sooner, the old worker could miss the cancel and solve on.
    cancel_.store(false);
    solving_ = rules;
    // From here on, news still queued from an earlier solve no longer matches and is dropped.
    const int generation = ++generation_;
    const QString cacheFile = CacheFile(rules);
    if (!cacheFile.isEmpty() && !QDir().mkpath(cacheFolder_)) {
        qCWarning(LogExpertTable).noquote() << "cannot make the folder" << cacheFolder_;
    }
    const std::string file = QFile::encodeName(cacheFile).toStdString();
    qCInfo(LogExpertTable).noquote()
        << "solving the table of" << QString::fromStdString(RulesText(rules));
    worker_ = std::thread([this, rules, file, generation] {
        const auto start = std::chrono::steady_clock::now();
        const auto progress = [this, start, generation](double fraction) {
            const double elapsed =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // Assumes an even pace: 30 seconds spent at 0.25 done leave 30 * 0.75 / 0.25 = 90. The
            // lower bound also keeps a fraction of 0 out of the division.
            const double left =
                fraction >= FirstEstimate ? elapsed * (1.0 - fraction) / fraction : -1.0;
            QMetaObject::invokeMethod(
                this,
                [this, fraction, left, generation] {
                    if (generation == generation_) {
                        emit Progress(fraction, left);
                    }
                },
                Qt::QueuedConnection);
        };
        std::optional<TExpertTable> table = SolveExpertTable(rules, progress, &cancel_, 0);
        std::shared_ptr<const TExpertTable> done;
        if (table) {
            done = std::make_shared<const TExpertTable>(std::move(*table));
            std::string error;
            // A failed save is only logged, as the table in memory still serves this run.
            if (!file.empty() && !SaveExpertTable(*done, file, error)) {
                qCWarning(LogExpertTable).noquote() << QString::fromStdString(error);
            }
        }
        // Posted without a table too, since Done must still join the thread and report the end.
        QMetaObject::invokeMethod(
            this, [this, done, generation] { Done(generation, done); }, Qt::QueuedConnection);
    });
}

// Does not wait: solving_ and the thread stay as they are until Done runs or another Solve joins
// the worker.
void TExpertTables::Cancel() {
    cancel_.store(true);
}

void TExpertTables::Done(int generation, const std::shared_ptr<const TExpertTable>& table) {
    // A whole table is worth keeping even when its solve has since been replaced, so this comes
    // before the generation check.
    if (table && Table(table->Rules()) == nullptr) {
        solved_.push_back(table);
    }
    // A solve replaced by another was joined when the other began.
    if (generation != generation_) {
        return;
    }
    if (worker_.joinable()) {
        worker_.join();
    }
    // Cleared before the signal, so that a slot calling Solve for the same rules is not turned
    // away.
    solving_.reset();
    emit Finished(table != nullptr);
}

// Only names the folder; Solve makes it before its worker starts.
QString ExpertTableCacheFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) {
        return {};
    }
    return QDir(folder).filePath(QStringLiteral("expert-tables"));
}
