// jorvalen-solve: computes the Expert table of the two-player game, or asks one.
//   jorvalen-solve --out PATH [--rules R] [--threads T] [--tolerance E]
//   jorvalen-solve --query A B MA MB [--rules R] [--table PATH]
//   jorvalen-solve --version
#include "strategy/ExpertSolver.h"
#include "tools/RulesOption.h"
#include "tools/ToolSupport.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>
#include <vector>

namespace {

// 2 means the command line was refused and 1 that the work itself failed. Failures of the second
// kind print no usage text.
constexpr int BadArguments = 2;
constexpr int Failed = 1;

const char* const Usage =
    "usage: jorvalen-solve --out PATH [--rules R] [--threads T] [--tolerance E] [--verbose]\n"
    "       jorvalen-solve --query A B MA MB [--rules R] [--table PATH]\n"
    "       jorvalen-solve --version\n"
    "  --out    solve the two-player game and write the Expert table to PATH\n"
    "  --query  print the chance that the player to move wins, with totals A (the mover's) and\n"
    "           B (multiples of 5 below the winning total, 0 to 995 as designed) and minus\n"
    "           counts MA and MB (below the minus limit, 0 to 2 as designed)\n"
    "  R        the rules (default: as designed): a preset (designed, quick, long, family) or a\n"
    "           file of rules, key=value entries separated by ';' or on lines of their own:\n"
    "           winningTotal, entryScore, secondGate (0/1), secondGateLow, secondGateHigh,\n"
    "           midWayGate (0/1), midWayGateLow, midWayGateHigh, finalGate (0/1), finalGateLow,\n"
    "           finalGateException, minusesCount (0/1), minusLimit, minusPenalty,\n"
    "           overtakingCosts (0/1), overtakePenalty; a key left out keeps its designed value\n"
    "  T        threads (default: all cores); E: stop when no value moves more (default 1e-9)\n"
    "  PATH     with --table: the Expert table (default: the one beside the tool or installed,\n"
    "           which is the designed game's)\n"
    "  --verbose  print every sweep\n";

int Fail(const std::string& message) {
    std::cerr << "jorvalen-solve: " << message << "\n" << Usage;
    return BadArguments;
}

} // namespace

int main(int argc, char** argv) {
    std::string out;
    std::string tablePath;
    std::vector<std::string> query;
    bool verbose = false;
    TRules rules = TRules::Designed();
    TSolveOptions options;
    options.Threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // Options are read completely before any work starts, so --rules may follow --query or --out.
    // When an option with a value is repeated, the last one counts.
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg == "--help" || arg == "-h") {
            std::cout << Usage;
            return 0;
        }
        if (arg == "--version") {
            std::cout << VersionLine("jorvalen-solve");
            return 0;
        }
        if (arg == "--verbose") {
            verbose = true;
            continue;
        }
        if (arg == "--query") {
            // All four values must exist before they are copied. With --query at k = 1 the last
            // value is at 5, so argc must be at least 6.
            if (k + 4 >= argc) {
                return Fail("--query takes four values: A B MA MB");
            }
            // The end of the range is exclusive, so this copies arguments k + 1 to k + 4. They
            // stay text for now because their limits depend on rules that may come later on the
            // line. Skipping four here and one in the loop lands on the next option.
            query.assign(argv + k + 1, argv + k + 5);
            k += 4;
            continue;
        }
        if (const std::string refused =
                UnknownArgument(arg, {"--out", "--table", "--threads", "--tolerance", "--rules"});
            !refused.empty()) {
            return Fail(refused);
        }
        if (k + 1 >= argc) {
            return Fail("missing value after " + arg);
        }
        const std::string value = argv[++k];
        if (arg == "--out") {
            out = value;
        } else if (arg == "--table") {
            tablePath = value;
        } else if (arg == "--rules") {
            std::string error;
            const std::optional<TRules> read = ReadRulesOption(value, error);
            if (!read) {
                return Fail(error);
            }
            rules = *read;
        } else if (arg == "--threads") {
            const auto n = ParseNumber<int>(value);
            if (!n || *n < 1 || *n > 256) {
                return Fail("--threads takes a whole number from 1 to 256, not '" + value + "'");
            }
            options.Threads = *n;
        } else if (arg == "--tolerance") {
            const auto e = ParseNumber<double>(value);
            // Written as !(*e > 0) so that NaN, which from_chars can parse, is refused as well:
            // any comparison with it is false.
            if (!e || !(*e > 0) || *e > 0.01) {
                return Fail("--tolerance takes a number above 0 and at most 0.01, not '" + value +
                            "'");
            }
            options.Tolerance = *e;
        }
    }
    // The two sides are equal when both options are given or neither is, so this one test leaves
    // exactly one mode to run.
    if (out.empty() == query.empty()) {
        return Fail("give either --out PATH or --query A B MA MB");
    }

    // The model is built from the final rules and serves both modes: a query takes its minus limit
    // from it, a solve its states.
    const TExpertModel model(rules);
    if (!query.empty()) {
        int numbers[4];
        const char* const names[4] = {"A", "B", "MA", "MB"};
        for (int k = 0; k < 4; ++k) {
            const auto n = ParseNumber<int>(query[static_cast<std::size_t>(k)]);
            const bool total = k < 2;
            // `n &&` guards the dereferences behind it. Under the designed rules 995 passes as a
            // total, 1000 fails as the winning total itself, and 997 fails as no multiple of 5.
            // MinusCounts() is one past the largest count allowed.
            const bool fits =
                n && (total ? (*n >= 0 && *n < rules.WinningTotal && *n % PointStep == 0)
                            : (*n >= 0 && *n < model.MinusCounts()));
            if (!fits) {
                return Fail(
                    std::string(names[k]) + " must be " +
                    (total ? "a multiple of " + std::to_string(PointStep) + " from 0 to " +
                                 std::to_string(rules.WinningTotal - PointStep)
                           : "a minus count from 0 to " + std::to_string(model.MinusCounts() - 1)) +
                    ", not '" + query[static_cast<std::size_t>(k)] + "'");
            }
            numbers[k] = *n;
        }
        // The table is loaded for the rules given, so --rules together with --query needs a table
        // to match.
        const TExpertTableLoad load =
            LoadExpertTable(tablePath.empty() ? DefaultExpertTablePath() : tablePath, rules);
        if (!load.Table) {
            std::cerr << "jorvalen-solve: " << load.Error << "\n";
            return Failed;
        }
        // The numbers keep the order of the command line: the mover's total, the other total, then
        // the minus counts in the same order.
        std::printf("%.6f\n",
                    load.Table->WinChance(numbers[0], numbers[1], numbers[2], numbers[3]));
        return 0;
    }

    // A solve takes a while, so a folder that is not there is caught before it starts.
    const std::filesystem::path folder = std::filesystem::absolute(out).parent_path();
    // The path was made absolute first because a bare file name has an empty parent path. The
    // error_code overload answers false instead of throwing, so a folder that cannot be examined
    // is refused too.
    if (std::error_code error; !std::filesystem::is_directory(folder, error)) {
        return Fail("no folder " + folder.string() + " to write the table into");
    }

    const auto start = std::chrono::steady_clock::now();
    const bool terminal = isatty(fileno(stderr)) != 0;
    // --verbose writes a line per sweep, even into a redirected stream. Without it a terminal gets
    // a single line rewritten through '\r', and a redirected stream gets nothing. The callback
    // refers to local variables, so it must not be called after main returns.
    options.Progress = [&](int sweep, double change) {
        if (verbose) {
            const double elapsed =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::fprintf(stderr, "sweep %d: largest change %.3g, %.1f s\n", sweep, change, elapsed);
        } else if (terminal) {
            // The trailing spaces cover what is left of a slightly longer line before it.
            std::fprintf(stderr, "\rsweep %d: largest change %.3g   ", sweep, change);
        }
    };
    // Every state starts at an even chance. The solver works on this vector in place, so
    // afterwards it holds the solution at full precision.
    std::vector<double> values(model.StateCount(), 0.5);
    const TSolveReport report = SolveTwoPlayer(model, values, options);
    // Ends the line that the progress callback kept rewriting, so later messages start on a fresh
    // one.
    if (terminal && !verbose) {
        std::fprintf(stderr, "\n");
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Stopping here comes before saving, so values that did not settle never reach the output
    // path.
    if (!report.Converged) {
        std::cerr << "jorvalen-solve: no convergence after " << report.Sweeps << " sweeps\n";
        return Failed;
    }
    const TExpertTable table = TExpertTable::FromValues(rules, values);
    std::vector<double> rounded(model.StateCount());
    // Reading the values back from the table gives them as stored, with the rounding included.
    // Comparing the choices under both sets shows how many the rounding alone changes. The result
    // is only reported and does not prevent the save.
    for (std::size_t k = 0; k < rounded.size(); ++k) {
        rounded[k] = table(k);
    }
    const TDecisionAgreement agreement = CompareDecisions(model, values, rounded, options.Threads);
    std::string error;
    if (!SaveExpertTable(table, out, error)) {
        std::cerr << "jorvalen-solve: " << error << "\n";
        return Failed;
    }
    std::printf("rules: %s\n", RulesOptionName(rules).c_str());
    std::printf("solved %zu states in %d sweeps (largest last change %.2g), %.1f s, %d threads\n",
                model.StateCount(), report.Sweeps, report.LastChange, seconds, options.Threads);
    // This is the unrounded value, so a query of the saved table may differ in the last digits.
    std::printf("the player to move at 0-0 wins with chance %.6f\n",
                values[model.StateIndex(0, 0, 0, 0)]);
    std::printf("16-bit rounding changes %lld of %lld bank-or-throw choices (%.4f%%)\n",
                static_cast<long long>(agreement.Differ), static_cast<long long>(agreement.Choices),
                100.0 * static_cast<double>(agreement.Differ) /
                    static_cast<double>(agreement.Choices));
    std::printf("wrote %s\n", out.c_str());
    return 0;
}
