/*
 * Loads a saved game from disk and stores one, logging the outcome either way. Each public
 * function wraps an inner one that does the work and gives faults back as values; an error the
 * file layer throws is caught there and becomes a fault with the system's reason. Reading goes
 * from a size test to the bytes to ParseGameText. Writing checks the rules, then builds and
 * measures the text before it touches the target, so a game refused on those grounds leaves the
 * old file alone.
 */
#include "savegame/GameFile.h"

#include "diagnostics/LogCategories.h"
#include "platform/ini/EFileError.h"
#include "platform/ini/FileBytes.h"

#include <QFile>
#include <QFileInfo>

#include <utility>
#include <vector>

#include <sys/stat.h>

namespace {

std::string LocalName(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

TGameFileFault Fault(TGameFileFaultCode code, QString text = QString(),
                     std::vector<std::int64_t> numbers = {}) {
    TGameFileFault fault;
    fault.Code = code;
    fault.Text = std::move(text);
    fault.Numbers = std::move(numbers);
    return fault;
}

// The file layer of the settings does the careful reading and writing; its own cap must allow
// every game file.
static_assert(MaxGameFileSize <= MaxIniFileSize);

// `local` is the path opened; `fileName` serves the fault's text. When stat fails or finds no
// regular file, the size test is passed over and ReadFileBytes decides what comes of the path.
TGameRead ReadWholeGameFile(const QString& fileName, const std::string& local) {
    struct stat info {};
    // Told before any byte is read, so a huge file costs nothing.
    if (::stat(local.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::size_t>(info.st_size) > MaxGameFileSize) {
        // The cap itself fits: 1,048,576 bytes pass and 1,048,577 are refused.
        return {std::nullopt, std::nullopt,
                Fault(TGameFileFaultCode::TooBig, fileName, {info.st_size})};
    }
    try {
        const std::optional<std::string> bytes = ReadFileBytes(local);
        if (!bytes) {
            return {std::nullopt, std::nullopt, Fault(TGameFileFaultCode::Missing, fileName)};
        }
        return ParseGameText(QByteArray::fromStdString(*bytes));
    } catch (const EFileError& error) {
        return {std::nullopt, std::nullopt,
                Fault(TGameFileFaultCode::SystemRead, QString::fromLocal8Bit(error.what()))};
    }
}

std::optional<TGameFileFault> WriteWholeGameFile(const QString& fileName, const TGameSnapshot& game,
                                                 const TGameStats* stats,
                                                 const TDecisionLog* decisions) {
    // Only what the reader takes is written, so every game kept can be loaded again.
    if (std::optional<TSnapshotFault> rules = CheckSnapshot(game, CountGraphemes)) {
        TGameFileFault fault = Fault(TGameFileFaultCode::NotKeepable);
        fault.Rules = std::move(rules);
        return fault;
    }
    const QByteArray text = GameText(game, stats, decisions);
    // Measured on the finished text in bytes, the unit the reader's cap counts, so statistics and
    // choices weigh in too.
    if (static_cast<std::size_t>(text.size()) > MaxGameFileSize) {
        return Fault(TGameFileFaultCode::GameTooBig, QString(), {text.size()});
    }
    try {
        ReplaceFileBytes(LocalName(fileName), text.toStdString());
        return std::nullopt;
    } catch (const EFileError& error) {
        return Fault(TGameFileFaultCode::SystemWrite, QString::fromLocal8Bit(error.what()));
    }
}

// A fault as facts for the log: its code, and where it lies.
QString LogFacts(const TGameFileFault& fault) {
    // The code is logged as its number in the enum, so moving enumerators changes what a logged
    // number means. A missing "game.jorvalen" gives "fault 0: game.jorvalen".
    QString facts = QStringLiteral("fault %1").arg(static_cast<int>(fault.Code));
    if (fault.Line > 0) {
        facts += QStringLiteral(" at line %1 (%2)").arg(fault.Line).arg(fault.Path);
    }
    if (fault.Rules) {
        facts += QStringLiteral(", rule fault %1").arg(static_cast<int>(fault.Rules->Code));
    }
    if (!fault.Text.isEmpty()) {
        facts += QStringLiteral(": ") + fault.Text;
    }
    return facts;
}

} // namespace

TGameRead ReadGameFile(const QString& fileName, const QByteArray& fileBytes) {
    // Raw bytes go before the name, because a name that is no valid text may not turn back into
    // the same bytes.
    TGameRead read = ReadWholeGameFile(fileName, fileBytes.isEmpty() ? LocalName(fileName)
                                                                     : fileBytes.toStdString());
    if (read.Game) {
        qCInfo(LogGameFiles).noquote() << "read" << QFileInfo(fileName).absoluteFilePath();
    } else {
        // The fault is dereferenced untested: a read without a game must carry one, as each
        // failing return of ReadWholeGameFile and ParseGameText does.
        qCWarning(LogGameFiles).noquote()
            << QFileInfo(fileName).absoluteFilePath() << "cannot be read:" << LogFacts(*read.Fault);
    }
    return read;
}

std::optional<TGameFileFault> WriteGameFile(const QString& fileName, const TGameSnapshot& game,
                                            const TGameStats* stats,
                                            const TDecisionLog* decisions) {
    std::optional<TGameFileFault> fault = WriteWholeGameFile(fileName, game, stats, decisions);
    if (!fault) {
        qCInfo(LogGameFiles).noquote() << "wrote" << QFileInfo(fileName).absoluteFilePath();
    } else {
        qCWarning(LogGameFiles).noquote()
            << QFileInfo(fileName).absoluteFilePath() << "was not written:" << LogFacts(*fault);
    }
    return fault;
}
