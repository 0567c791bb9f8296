// Why the records file cannot be used, for each fault and each place it can be in: the sentence
// the question before new records shows, the same English the log has.
#include "ui/text/RecordsText.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using TRecordsKind = TRecordsFault::TKind;

// The defaults mean no place: player 0 and an empty feat give a sentence about the file as a
// whole. A player from 1 up gives "player 3 of "players"", and a feat with player 0 gives the
// quoted feat.
TRecordsFault Fault(TRecordsKind kind, int player = 0, const char* feat = "") {
    TRecordsFault fault;
    fault.Kind = kind;
    fault.Path = QStringLiteral("/home/ann/.local/share/jorvalen/records.json");
    fault.Player = player;
    fault.Feat = QString::fromLatin1(feat);
    return fault;
}

// Works on its own copy and returns it, so it can wrap a Fault call inside the table. The name is
// read as UTF-8 because one case has a letter outside ASCII.
TRecordsFault With(TRecordsFault fault, const char* key, const char* name) {
    fault.Key = QString::fromLatin1(key);
    fault.Name = QString::fromUtf8(name);
    return fault;
}

// Detail and Number appear together in the sentence: "unterminated object" and 17 become
// "unterminated object at byte 17".
TRecordsFault NotJson() {
    TRecordsFault fault = Fault(TRecordsKind::NotJson);
    fault.Detail = QStringLiteral("unterminated object");
    fault.Number = 17;
    return fault;
}

struct TRecordsCase {
    TRecordsFault Fault;
    const char* Problem;
};

// Problem is only the middle of the full sentence and has no final period, since the test adds the
// lead-in, the path and the period. FileError is not in this table because its sentence has
// another form, checked in a test of its own.
const std::array<TRecordsCase, 13> RecordsCases = {{
    {NotJson(), "not JSON text (unterminated object at byte 17)"},
    {Fault(TRecordsKind::NotRecordsFile), "not a records file of Jorvalen"},
    {Fault(TRecordsKind::OtherVersion), "a version of the records file this program does not know"},
    {Fault(TRecordsKind::PlayersNotList), "\"players\" is not a list"},
    {Fault(TRecordsKind::NotAnObject, 3), "player 3 of \"players\": not an object"},
    {Fault(TRecordsKind::NotAnObject, 0, "bestTurn"), "\"bestTurn\": not an object"},
    {With(Fault(TRecordsKind::NotCount, 1), "played", ""),
     "player 1 of \"players\": \"played\" is not a whole number from 0 up"},
    {With(Fault(TRecordsKind::NotCount, 0, "longestGame"), "turns", ""),
     "\"longestGame\": \"turns\" is not a whole number from 0 up"},
    {Fault(TRecordsKind::NotName, 2),
     "player 2 of \"players\": \"name\" is not a player's name of at most 8 characters and 256 "
     "bytes"},
    {Fault(TRecordsKind::NotName, 0, "fewestTurnsToWin"),
     "\"fewestTurnsToWin\": \"name\" is not a player's name of at most 8 characters and 256 "
     "bytes"},
    {Fault(TRecordsKind::MoreWonThanPlayed, 1),
     "player 1 of \"players\": more games won than played"},
    {With(Fault(TRecordsKind::NameTwice, 2), "", "Zo\xC3\xAB"),
     "player 2 of \"players\": the name Zo\xC3\xAB is listed twice"},
    {Fault(TRecordsKind::RecordOfZero, 0, "bestTurn"), "\"bestTurn\": a record of 0"},
}};

TEST(RecordsTextTest, EachFaultIsToldWithItsPlaceAndTheFile) {
    for (const TRecordsCase& c : RecordsCases) {
        const QString problem = QString::fromUtf8(c.Problem);
        EXPECT_EQ(RecordsProblemText(c.Fault), problem);
        // The two-argument arg fills both places in one pass, so a percent sign with a digit
        // inside the path would not be taken for a place to fill.
        const QString whole = QStringLiteral("The records file \"%1\" cannot be read: %2.")
                                  .arg(c.Fault.Path, problem);
        EXPECT_EQ(RecordsFaultText(c.Fault), whole);
        EXPECT_EQ(RecordsFaultEnglish(c.Fault), whole) << "the log says the same";
    }
}

TEST(RecordsTextTest, AFileThatCannotBeReadIsToldAsTheFileError) {
    // Fault also sets Path, to a different file than the one in File below. The expected sentence
    // names the path in File, and the usual "The records file" lead-in is absent.
    TRecordsFault fault = Fault(TRecordsKind::FileError);
    fault.File = {TFileAction::Open, "/home/ann/records.json", TFileReason::System,
                  "Is a directory"};
    // The system's own words end the sentence as they are, with no period added.
    EXPECT_EQ(RecordsFaultText(fault),
              "Cannot open file \"/home/ann/records.json\". Is a directory");
    EXPECT_EQ(RecordsFaultEnglish(fault), RecordsFaultText(fault));
}

} // namespace
