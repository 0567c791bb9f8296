// jorvalen-sim: plays games between computer players and prints how often each one wins; or
// reviews the choices of a saved two-player game against the Expert's table.
//   jorvalen-sim --players expert,good [--games N] [--seed S] [--threads T] [--rules R]
//                [--table PATH]
//   jorvalen-sim --review FILE [--json] [--table PATH]
//   jorvalen-sim --version
// Seat orders rotate through every arrangement of the players evenly; game i deals from a seed
// made of (S, i), so a run gives the same figures for any number of threads.
#include "engine/Strengths.h"
#include "strategy/SelfPlay.h"
#include "tools/RulesOption.h"
#include "tools/ToolSupport.h"
#include "tools/sim/Review.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <thread>
#include <vector>

namespace {

// The exit code for a refused command line. ReviewSavedGame returns 1 for a file or table it
// cannot use, so a script can tell the two apart.
constexpr int BadArguments = 2;

// The computer's strengths by their command-line names, the last one joined by `last`:
// "easy, good, expert" or "easy, good or expert".
std::string ComputerNames(const char* last) {
    // Names keep the order of the Strengths table and are borrowed from it, so nothing is copied
    // until the text is joined.
    std::vector<const char*> names;
    for (const TStrength& strength : Strengths) {
        if (strength.PlayedBy != TPlayedBy::Person) {
            names.push_back(strength.CommandName);
        }
    }
    std::string text;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (k > 0) {
            // The conditional binds last, so `last` goes in front of the final name alone. With
            // three names, k = 1 adds ", " and k = 2 adds `last`; with two names `last` is the
            // sole separator.
            text += k + 1 == names.size() ? last : ", ";
        }
        text += names[k];
    }
    return text;
}

// The computer strength of a command-line name; a person plays no simulated game.
const TStrength* ComputerStrength(const std::string& name) {
    // The pointer returned points into the Strengths table, so the caller must not free it. Null
    // covers both an unknown name and the name of a strength played by a person.
    for (const TStrength& strength : Strengths) {
        if (strength.PlayedBy != TPlayedBy::Person && name == strength.CommandName) {
            return &strength;
        }
    }
    return nullptr;
}

std::string Usage() {
    return std::string("usage: jorvalen-sim --players LIST [--games N] [--seed S] [--threads T] "
                       "[--rules R] [--table PATH]\n"
                       "       jorvalen-sim --review FILE [--json] [--table PATH]\n"
                       "       jorvalen-sim --version\n") +
           "  LIST     2 to 4 strengths separated by commas: " + ComputerNames(", ") +
           " (e.g. expert,good)\n"
           "  N        games to play (default 100000)\n"
           "  S        seed of the whole run (default 1)\n"
           "  T        threads (default: all cores)\n"
           "  R        the rules the games are played under (default: as designed): a preset\n"
           "           (designed, quick, long, family) or a file of rules, as jorvalen-solve "
           "--help\n"
           "           describes it; the Expert needs a table solved for them\n"
           "  PATH     the Expert table (default: the one beside the tool or installed, which is\n"
           "           the designed game's); a review reads the table of the saved game's rules\n"
           "  FILE     a saved two-player game, whose choices are reviewed: each player's chance\n"
           "           to win at every turn start and choice, and the costliest choices\n"
           "  --json   the review as JSON\n";
}

// This prints and hands back the exit code but does not end the program, so callers must return
// its result.
int Fail(const std::string& message) {
    std::cerr << "jorvalen-sim: " << message << "\n" << Usage();
    return BadArguments;
}

// Each worker thread fills a tally of its own, so the counts need no lock. They are summed after
// the threads have been joined.
struct TTally {
    std::vector<std::int64_t> Wins; // by player of the list
    std::int64_t Abandoned = 0;
    std::int64_t Turns = 0;
    std::int64_t Throws = 0;
};

} // namespace

int main(int argc, char** argv) {
    std::vector<TPlayedBy> players;
    std::int64_t games = 100000;
    std::uint64_t seed = 1;
    // hardware_concurrency may answer 0 when the number of cores is unknown; max keeps at least
    // one worker.
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string tablePath;
    std::string reviewed;
    bool json = false;
    TRules rules = TRules::Designed();
    bool rulesGiven = false;
    // Arguments are handled from left to right. --help and --version end the run where they stand,
    // so a faulty argument before them is still refused while one after them is never looked at.
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg == "--help" || arg == "-h") {
            std::cout << Usage();
            return 0;
        }
        if (arg == "--version") {
            std::cout << VersionLine("jorvalen-sim");
            return 0;
        }
        if (arg == "--json") {
            json = true;
            continue;
        }
        // The name is checked before its value is looked for, so a misspelt option at the end of
        // the line is reported as unknown and not as missing a value.
        if (const std::string refused =
                UnknownArgument(arg, {"--players", "--games", "--seed", "--threads", "--table",
                                      "--review", "--rules"});
            !refused.empty()) {
            return Fail(refused);
        }
        if (k + 1 >= argc) {
            return Fail("missing value after " + arg);
        }
        // Advancing k here consumes the value, so the loop does not read it as an option. A value
        // beginning with '-' is taken as it is and left to the option's own check.
        const std::string value = argv[++k];
        if (arg == "--players") {
            // A repeated --players replaces the earlier list instead of adding to it. An empty
            // value yields no names and leaves the list empty, which the count check after the
            // loop catches when games are to be played.
            players.clear();
            std::stringstream list(value);
            std::string name;
            while (std::getline(list, name, ',')) {
                const TStrength* strength = ComputerStrength(name);
                if (strength == nullptr) {
                    return Fail("unknown strength '" + name + "' (" + ComputerNames(" or ") + ")");
                }
                players.push_back(strength->PlayedBy);
            }
        } else if (arg == "--games") {
            const auto n = ParseNumber<std::int64_t>(value);
            // At least one game is required because the figures at the end are divided by the
            // number of games.
            if (!n || *n < 1) {
                return Fail("--games takes a whole number of at least 1, not '" + value + "'");
            }
            games = *n;
        } else if (arg == "--seed") {
            const auto n = ParseNumber<std::uint64_t>(value);
            if (!n) {
                return Fail("--seed takes a whole number, not '" + value + "'");
            }
            seed = *n;
        } else if (arg == "--threads") {
            const auto n = ParseNumber<int>(value);
            if (!n || *n < 1 || *n > 256) {
                return Fail("--threads takes a whole number from 1 to 256, not '" + value + "'");
            }
            threads = *n;
        } else if (arg == "--table") {
            tablePath = value;
        } else if (arg == "--review") {
            reviewed = value;
        } else if (arg == "--rules") {
            std::string error;
            const std::optional<TRules> read = ReadRulesOption(value, error);
            if (!read) {
                return Fail(error);
            }
            rules = *read;
            rulesGiven = true;
        }
    }
    // The mode is settled after the whole line has been read, so the options may come in any
    // order. The checks on --players and --rules turn away combinations that a review could not
    // honour.
    if (!reviewed.empty()) {
        if (!players.empty()) {
            return Fail("--review plays no games: give it without --players");
        }
        if (rulesGiven) {
            return Fail("--review reads the rules from the saved game: give it without --rules");
        }
        return ReviewSavedGame(reviewed, tablePath.empty() ? DefaultExpertTablePath() : tablePath,
                               json);
    }
    if (json) {
        return Fail("--json goes with --review");
    }
    // This bound also keeps the number of arrangements small: 2 players have 2, 3 have 6 and 4
    // have 24.
    if (players.size() < MinPlayers || players.size() > MaxPlayers) {
        return Fail("--players needs 2 to 4 strengths");
    }

    // The table is read only when an Expert plays.
    TExpertTableSource source(tablePath.empty() ? DefaultExpertTablePath() : tablePath, rules);
    // This stays null when no Expert is in the list, and MakeStrategy is then handed the null
    // pointer.
    const TExpertTable* table = nullptr;
    if (std::find(players.begin(), players.end(), TPlayedBy::ComputerExpert) != players.end()) {
        table = source.Table();
        // The notice goes to standard error and the run carries on, so standard output holds the
        // figures alone.
        if (const std::string notice = source.TakeNotice(); !notice.empty()) {
            std::cerr << notice << "\n";
        }
    }

    // Every arrangement of the players (by their place in the list), used in turn.
    std::vector<int> order(players.size());
    // next_permutation returns false when it wraps round to ascending order, so the loop below
    // must start from 0, 1, 2... to collect every arrangement. Places in the list are permuted,
    // not strengths, so "expert,expert" still has two arrangements and separate win counts.
    for (std::size_t k = 0; k < order.size(); ++k) {
        order[k] = static_cast<int>(k);
    }
    std::vector<std::vector<int>> arrangements;
    do {
        arrangements.push_back(order);
    } while (std::next_permutation(order.begin(), order.end()));

    // Threads claim games in blocks, so the shared counter is touched once per 256 games. For 1000
    // games the blocks start at 0, 256, 512 and 768, and the last one is cut short at 1000.
    constexpr std::int64_t Block = 256;
    // `next` is the first game not yet claimed. `finished` counts games in completed blocks and
    // serves the progress bar; no figure depends on it.
    std::atomic<std::int64_t> next{0};
    std::atomic<std::int64_t> finished{0};
    std::vector<TTally> tallies(static_cast<std::size_t>(threads));
    // Everything is captured by reference, so the threads must be joined before main leaves this
    // scope. Apart from the two atomics and the thread's own tally, the workers only read what
    // they share here.
    const auto work = [&](TTally& tally) {
        tally.Wins.assign(players.size(), 0);
        for (;;) {
            // fetch_add gives every caller a different start, so no game is played twice. Each
            // thread stops at its first start past the end, which leaves the counter above
            // `games`.
            const std::int64_t begin = next.fetch_add(Block);
            if (begin >= games) {
                return;
            }
            const std::int64_t end = std::min(games, begin + Block);
            for (std::int64_t game = begin; game < end; ++game) {
                // seating[s] is the place in the list of the player at seat s. With three players,
                // game 7 uses arrangement 7 % 6 = 1, which is {0, 2, 1}. Seats are shared out
                // exactly evenly when the number of games is a multiple of the number of
                // arrangements.
                const auto& seating =
                    arrangements[static_cast<std::size_t>(game) % arrangements.size()];
                std::vector<std::unique_ptr<IStrategy>> owned;
                std::vector<IStrategy*> seats;
                // Strategies are made afresh for each game, and their seeds depend on the run's
                // seed, the game and the seat, never on the thread. Reusing them across games
                // would let the split into blocks affect the results. `owned` keeps them alive
                // while `seats` lends plain pointers to the game.
                for (std::size_t s = 0; s < seating.size(); ++s) {
                    owned.push_back(MakeStrategy(players[static_cast<std::size_t>(seating[s])],
                                                 table, MixSeed(MixSeed(seed, game), s + 1)));
                    seats.push_back(owned.back().get());
                }
                const TGameResult result = PlaySelfGame(seats, MixSeed(seed, game), rules);
                // Winner is a seat counted from 1, or 0 for an abandoned game. It is led back
                // through the seating to the player: with seating {0, 2, 1}, Winner 2 gives
                // seating[1] = 2, the third player of the list.
                if (result.Winner == 0) {
                    ++tally.Abandoned;
                } else {
                    ++tally.Wins[static_cast<std::size_t>(
                        seating[static_cast<std::size_t>(result.Winner - 1)])];
                }
                // Abandoned games add their turns and throws too, so the averages per game cover
                // all games played.
                tally.Turns += result.Turns;
                tally.Throws += result.Throws;
            }
            finished.fetch_add(end - begin);
        }
    };

    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        // std::ref makes the thread write to the element itself, since std::thread otherwise
        // copies its arguments. The vector of tallies was given its full size beforehand and must
        // not grow while threads hold these references.
        pool.emplace_back(work, std::ref(tallies[static_cast<std::size_t>(t)]));
    }
    // The bar is drawn only on a terminal, so a redirected error stream stays free of it. The main
    // thread wakes every 200 ms, which can add up to that much to the measured time.
    if (isatty(STDERR_FILENO) != 0) {
        while (finished.load() < games) {
            const double part = static_cast<double>(finished.load()) / static_cast<double>(games);
            const int width = 40;
            // The share is cut down to whole cells: a quarter of the games fills 10 of the 40.
            const int filled = static_cast<int>(part * width);
            std::fprintf(stderr, "\r[%s%s] %5.1f%%", std::string(filled, '#').c_str(),
                         std::string(width - filled, ' ').c_str(), 100 * part);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        // Sixty spaces wipe the bar, which is 49 characters wide, and the cursor returns to the
        // start of the line.
        std::fprintf(stderr, "\r%60s\r", "");
    }
    // Joining makes the workers' writes visible here, so the tallies may be read without a lock
    // from this point on.
    for (std::thread& thread : pool) {
        thread.join();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    TTally total;
    total.Wins.assign(players.size(), 0);
    for (const TTally& tally : tallies) {
        // Every thread sizes its Wins before claiming a block, so this index is valid even for a
        // thread that found no games left.
        for (std::size_t p = 0; p < players.size(); ++p) {
            total.Wins[p] += tally.Wins[p];
        }
        total.Abandoned += tally.Abandoned;
        total.Turns += tally.Turns;
        total.Throws += tally.Throws;
    }

    std::printf("%lld games, %zu players, seed %llu, %d threads, %.1f s (%.0f games/s)\n",
                static_cast<long long>(games), players.size(),
                static_cast<unsigned long long>(seed), threads, seconds,
                static_cast<double>(games) / seconds);
    if (rulesGiven) {
        std::printf("  rules: %s\n", RulesOptionName(rules).c_str());
    }
    const double n = static_cast<double>(games);
    for (std::size_t p = 0; p < players.size(); ++p) {
        const double rate = static_cast<double>(total.Wins[p]) / n;
        // Half the width of the 95% interval in the normal approximation. A rate of 0.5 over 10000
        // games gives 1.96 * sqrt(0.25 / 10000) = 0.0098, printed as 0.98%. Abandoned games count
        // in n, so the players' rates can add up to less than 100%.
        const double half = 1.96 * std::sqrt(rate * (1 - rate) / n);
        std::printf("  player %zu (%-6s) wins %6.2f%% +- %.2f%% (95%% confidence)\n", p + 1,
                    StrengthName(players[p]), 100 * rate, 100 * half);
    }
    if (total.Abandoned > 0) {
        std::printf("  abandoned after too many throws: %lld\n",
                    static_cast<long long>(total.Abandoned));
    }
    std::printf("  per game: %.1f turns, %.1f throws\n", static_cast<double>(total.Turns) / n,
                static_cast<double>(total.Throws) / n);
    return 0;
}
