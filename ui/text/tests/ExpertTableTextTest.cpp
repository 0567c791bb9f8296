// Why the Expert plays as Good, as the notice words each fault of its table: the same English the
// tools print, naming the file.
#include "ui/text/ExpertTableText.h"
#include "ui/text/GameText.h"

#include "engine/Strengths.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using TTableKind = TExpertTableFault::TKind;

// Pairs a fault with the full notice it must give. Text is held as UTF-8 bytes, so the same
// literal serves both the QString comparison and the one with the plain English.
struct TExpertCase {
    TExpertTableFault Fault;
    const char* Text;
};

// The values after the kind are the path, the system's reason, the number found and the number
// expected: WrongSize with 99 and 720032 reads "99 bytes instead of 720032". A default fault gives
// an empty text. Row order matters, since the notice test picks a row by its index.
const std::array<TExpertCase, 9> ExpertCases = {{
    {{}, ""},
    {{TTableKind::CannotOpen, "/usr/lib/jorvalen/expert2p.bin", "No such file or directory", 0},
     "The expert table /usr/lib/jorvalen/expert2p.bin cannot be read: No such file or directory."},
    {{TTableKind::CannotRead, "/t/expert2p.bin", {}, 0},
     "The expert table /t/expert2p.bin cannot be read."},
    {{TTableKind::NotATable, "/t/expert2p.bin", {}, 0}, "/t/expert2p.bin is not an expert table."},
    {{TTableKind::CutShort, "/t/expert2p.bin", {}, 0},
     "The expert table /t/expert2p.bin is damaged: it is cut short."},
    {{TTableKind::OtherVersion, "/t/expert2p.bin", {}, 7},
     "The expert table /t/expert2p.bin has format version 7; this program reads version 1."},
    {{TTableKind::WrongSize, "/t/expert2p.bin", {}, 99, 720032},
     "The expert table /t/expert2p.bin is damaged: it holds 99 bytes instead of 720032."},
    {{TTableKind::WrongChecksum, "/t/expert2p.bin", {}, 0},
     "The expert table /t/expert2p.bin is damaged: its checksum does not match."},
    {{TTableKind::OtherRules, "/t/expert2p.bin", {}, 0},
     "The expert table /t/expert2p.bin was computed for other rules than the game's."},
}};

TEST(ExpertTableTextTest, EachFaultOfTheTableIsWordedAsTheToolsSayIt) {
    for (const TExpertCase& c : ExpertCases) {
        EXPECT_EQ(ExpertTableFaultText(c.Fault), QString::fromUtf8(c.Text));
        // Holding both functions to one literal keeps the player's wording and the tools' English
        // from drifting apart.
        EXPECT_EQ(ExpertTableFaultEnglish(c.Fault), c.Text);
    }
}

TEST(ExpertTableTextTest, TheNoticeSaysTheExpertPlaysAsGoodAndWhy) {
    TNotice notice = TNotice::Of(TNotice::TKind::ComputerPlayers);
    // Index 3 is the NotATable row. A row put in before it would change the sentence expected
    // below.
    notice.ExpertTable = ExpertCases[3].Fault;
    EXPECT_EQ(NoticeText(notice),
              "Expert players play as Good: /t/expert2p.bin is not an expert table.");
}

TEST(ExpertTableTextTest, TheStrengthsAreTitledAsTheirTableHasThem) {
    for (const TStrength& strength : Strengths) {
        // The title must come through unchanged.
        EXPECT_EQ(StrengthWord(strength.Title), QString::fromLatin1(strength.Title));
    }
    EXPECT_EQ(StrengthWord(Strengths[3].Title), "Computer (Expert)");
    // A computer seat carries its strength in brackets; a person's name stands alone.
    EXPECT_EQ(PlayerTitle("Bob", TPlayedBy::ComputerExpert), "Bob (Computer, Expert)");
    EXPECT_EQ(PlayerTitle("Ann", TPlayedBy::Person), "Ann");
}

} // namespace
