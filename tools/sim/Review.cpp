/*
 * Turns a saved game into a printed review in stages: the file is read, its player count and
 * decisions are checked, the table is loaded for the rules stored in the game, and the choices are
 * weighed against it. The first stage that fails ends the run through Refuse, with a message on
 * standard error and exit code 1. Standard output receives nothing but the finished review.
 */
#include "tools/sim/Review.h"

#include "savegame/GameFile.h"
#include "strategy/ReviewReport.h"
#include "strategy/Strategy.h"
#include "ui/text/GameFileText.h"

#include <iostream>

namespace {

constexpr int CannotReview = 1;

int Refuse(const std::string& message) {
    std::cerr << "jorvalen-sim: " << message << "\n";
    return CannotReview;
}

} // namespace

int ReviewSavedGame(const std::string& file, const std::string& tablePath, bool json) {
    const TGameRead read = ReadGameFile(QString::fromLocal8Bit(file.c_str()));
    if (!read.Game) {
        return Refuse(file + " cannot be reviewed: " +
                      (read.Fault ? GameFileFaultText(*read.Fault) : QString()).toStdString());
    }
    // Exactly two players are needed further down as well, where the names are taken from places 0
    // and 1.
    if (read.Game->Players.size() != 2) {
        return Refuse(file + " holds a game of " + std::to_string(read.Game->Players.size()) +
                      " players; the review is for two-player games");
    }
    if (!read.Decisions) {
        return Refuse(file + " holds no decisions: the game was saved without its choices");
    }
    // The rules come from the saved game, so the table at `tablePath` has to suit that game and
    // not the designed rules.
    TExpertTableSource source(tablePath, read.Game->Rules);
    const TExpertTable* table = source.Table();
    if (table == nullptr) {
        return Refuse(source.Problem());
    }
    const std::optional<TGameReview> review = ReviewGame(*read.Decisions, *table);
    if (!review) {
        return Refuse(file + " holds a choice the Expert's table does not reach");
    }
    const TReviewNames names = {read.Game->Players[0].Name, read.Game->Players[1].Name};
    std::cout << (json ? ReviewJson(*review, names) : ReviewText(*review, names));
    return 0;
}
