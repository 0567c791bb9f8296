// The Expert table file: what the loader accepts and refuses, and the shipped table checked
// against the rules (Bellman residual on a sample) and against a fresh solve of its end game.
#include "strategy/ExpertTable.h"
#include "strategy/ExpertSolver.h"
#include "strategy/tests/ShippedTable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

// A table of made-up values, enough to test the file.
TExpertTable PatternTable() {
    std::vector<std::uint16_t> quantised(DesignedModel().StateCount());
    for (std::size_t k = 0; k < quantised.size(); ++k) {
        // The product's bits 16 to 31 become the value, so neighbouring indices get very different
        // numbers: k = 1 gives 0x9E37 = 40503, and k = 2 gives 0x13C6E, cut to 0x3C6E = 15470. A
        // loader that shifted or swapped entries would therefore show up in the round trip.
        quantised[k] = static_cast<std::uint16_t>(k * 2654435761u >> 16);
    }
    return TExpertTable(TRules::Designed(), std::move(quantised));
}

// Returns the path for the caller to load and then remove. The stream is closed when the function
// returns, so the bytes are flushed before a loader opens the file.
std::string WriteFile(const std::string& name, const std::vector<unsigned char>& bytes) {
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    // Binary mode keeps bytes that look like line ends unchanged; truncation drops what an earlier
    // run may have left under the same name.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
}

// Puts a correct checksum on bytes changed on purpose, so that only the change is refused.
void Reseal(std::vector<unsigned char>& bytes) {
    // The checksum covers all bytes before the last eight, which hold the sum itself. The array
    // must have at least eight bytes, or the unsigned subtraction wraps.
    const std::uint64_t sum = Fnv1a64(bytes.data(), bytes.size() - 8);
    for (int k = 0; k < 8; ++k) {
        // Lowest byte first: k = 0 writes bits 0 to 7 into the eighth byte from the end, k = 7
        // writes bits 56 to 63 into the last.
        bytes[bytes.size() - 8 + static_cast<std::size_t>(k)] =
            static_cast<unsigned char>(sum >> (8 * k));
    }
}

// Expands the table into doubles under the same indices as StateIndex, the form that BellmanValue
// and SolveTwoPlayer work on.
std::vector<double> ValuesOf(const TExpertTable& table) {
    std::vector<double> values(DesignedModel().StateCount());
    for (std::size_t k = 0; k < values.size(); ++k) {
        values[k] = table(k);
    }
    return values;
}

} // namespace

TEST(ExpertTableFileTest, WrittenTableReadsBackTheSame) {
    const TExpertTable table = PatternTable();
    std::string error;
    const std::string path =
        (std::filesystem::temp_directory_path() / "jorvalen-table-roundtrip.bin").string();
    ASSERT_TRUE(SaveExpertTable(table, path, error)) << error;
    const TExpertTableLoad load = LoadExpertTable(path, TRules::Designed());
    ASSERT_TRUE(load.Table) << load.Error;
    // Compares the stored integers and not the doubles made from them, so the match must be exact.
    EXPECT_EQ(load.Table->Quantised(), table.Quantised());
    EXPECT_TRUE(load.Error.empty());
    EXPECT_LE(std::filesystem::file_size(path), 1'000'000u);
    std::remove(path.c_str());
}

// One way to spoil a valid file. Name ends up in both the test's name and the temporary file's
// name, so keep it to letters and digits and different in each case. Apply is a plain function
// pointer, so its lambda cannot capture anything. Message is a part of the expected error, not the
// whole text.
struct TDamage {
    const char* Name;
    void (*Apply)(std::vector<unsigned char>&);
    const char* Message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TDamage; without it a failing case would be printed as raw bytes.
void PrintTo(const TDamage& damage, std::ostream* out) {
    *out << damage.Name;
}

class ExpertTableDamageTest : public ::testing::TestWithParam<TDamage> {};

TEST_P(ExpertTableDamageTest, LoaderRefusesWithTheReason) {
    const TDamage damage = GetParam();
    // Each case starts from a freshly encoded valid table, so the damage applied next is the sole
    // difference from a file that loads.
    std::vector<unsigned char> bytes = EncodeExpertTable(PatternTable());
    damage.Apply(bytes);
    const std::string path = WriteFile(std::string("jorvalen-table-") + damage.Name, bytes);
    const TExpertTableLoad load = LoadExpertTable(path, TRules::Designed());
    EXPECT_FALSE(load.Table);
    EXPECT_NE(load.Error.find(damage.Message), std::string::npos) << load.Error;
    EXPECT_NE(load.Error.find(path), std::string::npos) << "the message names the file";
    std::remove(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ExpertTableDamageTest,
    ::testing::Values(
        TDamage{"truncated", [](auto& b) { b.resize(b.size() / 2); }, "is damaged: it holds"},
        TDamage{"empty", [](auto& b) { b.clear(); }, "is not an expert table"},
        TDamage{"bitflip", [](auto& b) { b[1000] ^= 0x10; }, "checksum does not match"},
        TDamage{"checksum", [](auto& b) { b.back() ^= 1; }, "checksum does not match"},
        TDamage{"magic", [](auto& b) { b[0] = 'X'; }, "is not an expert table"},
        TDamage{"version",
                [](auto& b) {
                    b[8] = 2;
                    Reseal(b);
                },
                "has format version 2; this program reads version 1"},
        TDamage{"foreign",
                [](auto& b) {
                    b[12] ^= 0x5a; // the rules fingerprint
                    Reseal(b);
                },
                "computed for other rules"},
        TDamage{"longer",
                [](auto& b) {
                    // The two extra bytes go in ahead of the checksum, so the last eight bytes are
                    // still the ones Reseal rewrites and the length is what remains wrong.
                    b.insert(b.end() - 8, {0, 0});
                    Reseal(b);
                },
                "is damaged: it holds"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ExpertTableFileTest, MissingFileIsReportedNotThrown) {
    const TExpertTableLoad load =
        LoadExpertTable("/nonexistent/jorvalen/expert2p.bin", TRules::Designed());
    EXPECT_FALSE(load.Table);
    EXPECT_NE(load.Error.find("cannot be read"), std::string::npos) << load.Error;
}

TEST(ShippedTableTest, LoadsAndSatisfiesTheBellmanEquationOnASample) {
    const auto table = ShippedTable();
    ASSERT_TRUE(table) << "strategy/data/expert2p.bin is missing or refused";
    const std::vector<double> values = ValuesOf(*table);
    // A fixed seed repeats the same sample on each run with a given standard library, so a failure
    // can be reproduced.
    std::mt19937 random(12345);
    // The distribution includes both ends, hence the minus one here and for the minuses.
    std::uniform_int_distribution<int> total(0, DesignedModel().TotalSteps() - 1);
    std::uniform_int_distribution<int> minus(0, DesignedModel().MinusCounts() - 1);
    double largest = 0;
    // Random states, and the corners where gates, minuses and the win meet.
    std::vector<std::array<int, 4>> sample = {{0, 0, 0, 0},  {199, 199, 2, 2}, {9, 9, 0, 0},
                                              {10, 9, 2, 0}, {180, 0, 0, 0},   {0, 180, 0, 2}};
    for (int k = 0; k < 300; ++k) {
        // Totals are in steps of five points, so 180 means 900. Braces evaluate their elements
        // from left to right, which keeps the order of the draws fixed.
        sample.push_back({total(random), total(random), minus(random), minus(random)});
    }
    for (const auto& [own, other, ownMinuses, otherMinuses] : sample) {
        const double residual =
            std::abs(BellmanValue(DesignedModel(), values, own, other, ownMinuses, otherMinuses) -
                     values[DesignedModel().StateIndex(own, other, ownMinuses, otherMinuses)]);
        largest = std::max(largest, residual);
    }
    // Both sides carry the table's rounding (half of 1/65535 each), nothing more.
    EXPECT_LT(largest, 2.0 / TExpertTable::Scale) << "largest residual " << largest;
}

TEST(ShippedTableTest, EndGameMatchesAFreshSolve) {
    const auto table = ShippedTable();
    ASSERT_TRUE(table);
    // Both totals from 900 up are solved afresh from an even start; the states below are the
    // boundary, taken from the table.
    constexpr int Floor = 180;
    // The whole table is copied because play can leave the solved region: overtaking an other at
    // 925 costs them 50 and leads to 875, a state whose value has to come from the table.
    std::vector<double> values = ValuesOf(*table);
    for (int own = Floor; own < DesignedModel().TotalSteps(); ++own) {
        for (int other = Floor; other < DesignedModel().TotalSteps(); ++other) {
            // One counter runs through all pairs of minus counts: with three counts, m = 5 stands
            // for 1 own minus and 2 of the other.
            for (int m = 0; m < DesignedModel().MinusCounts() * DesignedModel().MinusCounts();
                 ++m) {
                // Wipes out the table's answer in the region to be solved, so agreement at the end
                // cannot come from the starting values.
                values[DesignedModel().StateIndex(own, other, m / DesignedModel().MinusCounts(),
                                                  m % DesignedModel().MinusCounts())] = 0.5;
            }
        }
    }
    TSolveOptions options;
    options.Floor = Floor;
    options.Tolerance = 1e-10;
    const TSolveReport report = SolveTwoPlayer(DesignedModel(), values, options);
    // Stops here if the solve did not settle, since a comparison of unfinished values would say
    // nothing about the table.
    ASSERT_TRUE(report.Converged);
    double largest = 0;
    for (int own = Floor; own < DesignedModel().TotalSteps(); ++own) {
        for (int other = Floor; other < DesignedModel().TotalSteps(); ++other) {
            for (int m = 0; m < DesignedModel().MinusCounts() * DesignedModel().MinusCounts();
                 ++m) {
                const std::size_t k =
                    DesignedModel().StateIndex(own, other, m / DesignedModel().MinusCounts(),
                                               m % DesignedModel().MinusCounts());
                // The fresh values are unrounded while the table's are rounded to its scale, so a
                // small difference is expected even when both are right.
                largest = std::max(largest, std::abs(values[k] - (*table)(k)));
            }
        }
    }
    EXPECT_LT(largest, 2.0 / TExpertTable::Scale) << "largest difference " << largest;
}

TEST(ExpertSolverTest, SameValuesForAnyNumberOfThreads) {
    const auto solve = [](int threads) {
        std::vector<double> values(DesignedModel().StateCount(), 0.25);
        TSolveOptions options;
        options.Floor = 185;
        options.Threads = threads;
        options.Tolerance = 1e-8;
        SolveTwoPlayer(DesignedModel(), values, options);
        return values;
    };
    // Vector equality compares the doubles exactly, with no tolerance: dividing the work among
    // threads must not change even the last bit.
    EXPECT_EQ(solve(1), solve(2));
}

TEST(ExpertSolverTest, MixedSweepsReachTheFixedPointOfPlainSweeps) {
    // The Final gate, where banks are refused and the penalties make slow echoes of the solve.
    const auto solve = [](int mixing) {
        // Both runs begin from the same even values, so their sweep counts can be compared.
        std::vector<double> values(DesignedModel().StateCount(), 0.5);
        TSolveOptions options;
        options.Floor = 174;
        // Set a hundred times tighter than the 1e-10 allowed between the two results, because a
        // small last change can still leave a larger distance to the fixed point when convergence
        // is slow.
        options.Tolerance = 1e-12;
        options.Mixing = mixing;
        const TSolveReport report = SolveTwoPlayer(DesignedModel(), values, options);
        // An ASSERT would not compile here: it returns without a value, and this lambda returns a
        // pair.
        EXPECT_TRUE(report.Converged) << "mixing " << mixing;
        return std::pair(values, report.Sweeps);
    };
    // Mixing 0 gives the plain sweeps that serve as the reference.
    const auto [plain, plainSweeps] = solve(0);
    const auto [mixed, mixedSweeps] = solve(5);
    double largest = 0;
    for (std::size_t k = 0; k < plain.size(); ++k) {
        largest = std::max(largest, std::abs(plain[k] - mixed[k]));
    }
    EXPECT_LT(largest, 1e-10);
    EXPECT_LT(mixedSweeps, plainSweeps) << plainSweeps;
}

TEST(ExpertSolverTest, StopsWhenCancelled) {
    std::atomic<bool> cancel{false};
    std::vector<double> values(DesignedModel().StateCount(), 0.5);
    TSolveOptions options;
    options.Floor = 185;
    options.Cancel = &cancel;
    // Raises the flag from inside the solve, at the report of sweep 2. The solver has to notice it
    // before another sweep is counted, which the check for exactly 2 sweeps below pins down.
    options.Progress = [&](int sweep, double) { cancel.store(sweep == 2); };
    const TSolveReport report = SolveTwoPlayer(DesignedModel(), values, options);
    EXPECT_TRUE(report.Cancelled);
    EXPECT_FALSE(report.Converged);
    EXPECT_EQ(report.Sweeps, 2);
}

TEST(ExpertSolverTest, ATableSolveCancelledBeforeItBeginsGivesNothing) {
    // The flag is already up when the call is made, so the solve must return an empty result
    // without a single progress report.
    const std::atomic<bool> cancel{true};
    int heard = 0;
    EXPECT_FALSE(SolveExpertTable(
        TRules::Designed(), [&](double) { ++heard; }, &cancel, 1));
    EXPECT_EQ(heard, 0);
}
