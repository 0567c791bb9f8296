// Feeds arbitrary bytes to the game-file reader through the file layer. Its verdict must be the
// verdict of a second judge written apart from it from the rules alone (ReferenceGame). A file
// it takes must be a game the rules allow: the turn flow takes it up, gives it back unchanged,
// and writing and reading it again gives the same game and the same text, with the same
// statistics and decisions when the file has them. A file it refuses must be answered by a fault
// that names its line. The line finder of the faults must also stand any text, valid JSON or not.

#include "engine/TurnFlow.h"
#include "fuzz/ReferenceGame.h"
#include "fuzz/ScratchFolder.h"
#include "savegame/GameFile.h"
#include "savegame/JsonLines.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

namespace {

[[noreturn]] void Fail(const char* what, const QString& detail = QString()) {
    std::fprintf(stderr, "game file reader: %s %s\n", what, detail.toLocal8Bit().constData());
    std::abort();
}

void Require(bool condition, const char* what, const QString& detail = QString()) {
    if (!condition)
        Fail(what, detail);
}

// A fault as its code and line, for the report of a failure.
QString Facts(const std::optional<TGameFileFault>& fault) {
    if (!fault) {
        return QStringLiteral("no fault");
    }
    return QStringLiteral("fault %1 at line %2")
        .arg(static_cast<int>(fault->Code))
        .arg(fault->Line);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const TJsonLines anyText(input);
    (void)anyText.LineOf(QStringLiteral("players/0/totals/0"));

    const std::string file = ScratchFolder("game-fuzz") + "/game.jorvalen";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << input.toStdString();
    const QString name = QString::fromStdString(file);
    const TGameRead read = ReadGameFile(name);
    const std::optional<std::string> judged = ReferenceGameFault(input);
    const bool compared = !NamesHouseRules(input);
    if (compared && read.Game && judged) {
        Fail("took a file that the reference refuses:", QString::fromStdString(*judged));
    }
    if (compared && !read.Game && !judged) {
        Fail("refused a file that the reference takes:", Facts(read.Fault));
    }
    if (!read.Game) {
        Require(read.Fault.has_value(), "refused a file without a fault");
        Require(read.Fault->Line > 0 || read.Fault->Code == TGameFileFaultCode::Empty ||
                    read.Fault->Code == TGameFileFaultCode::TooBig,
                "a fault names no line:", Facts(read.Fault));
        return 0;
    }
    const TGameSnapshot& game = *read.Game;
    Require(!CheckSnapshot(game, CountGraphemes), "took a game the rules refuse");

    TTurnFlow flow;
    Require(flow.Restore(game, CountGraphemes), "the flow refuses a game the reader took");
    Require(flow.Snapshot() == game, "the flow gives back another game");

    const QByteArray text = GameText(game);
    const TGameRead again = ParseGameText(text);
    Require(again.Game == game, "the written text reads as another game:", Facts(again.Fault));
    Require(GameText(*again.Game) == text, "writing what was read changes the text");

    Require(!WriteGameFile(name, game), "a game read from the folder cannot be saved");
    Require(ReadGameFile(name).Game == game, "a saved game reads back as another");

    // Statistics the reader took belong to the game and travel with it unchanged.
    if (read.Stats) {
        Require(StatsFitGame(*read.Stats, game), "took statistics that do not fit the game");
        const QByteArray withStats = GameText(game, &*read.Stats);
        const TGameRead back = ParseGameText(withStats);
        Require(back.Game == game && back.Stats == read.Stats,
                "the written statistics read as others:", Facts(back.Fault));
        Require(GameText(*back.Game, &*back.Stats) == withStats,
                "writing the statistics read changes the text");
    }
    // So do the decisions, beside the statistics the file has.
    if (read.Decisions) {
        const TGameStats* stats = read.Stats ? &*read.Stats : nullptr;
        Require(DecisionsFitGame(*read.Decisions, game, stats),
                "took decisions that do not fit the game");
        const QByteArray withDecisions = GameText(game, stats, &*read.Decisions);
        const TGameRead back = ParseGameText(withDecisions);
        Require(back.Game == game && back.Stats == read.Stats && back.Decisions == read.Decisions,
                "the written decisions read as others:", Facts(back.Fault));
        Require(GameText(*back.Game, stats, &*back.Decisions) == withDecisions,
                "writing the decisions read changes the text");
    }
    return 0;
}
