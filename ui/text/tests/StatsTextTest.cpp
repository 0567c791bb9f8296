// The Statistics window's note on records that are not saved: nothing while they are, and the
// file's own error when new records could not be written.
#include "ui/text/StatsText.h"

#include <gtest/gtest.h>

namespace {

TEST(StatsTextTest, TheNoteSaysWhyTheRecordsAreNotSaved) {
    EXPECT_TRUE(RecordsNotSavedText({}).isEmpty());
    EXPECT_EQ(RecordsNotSavedText({TRecordsNotSaved::TWhy::NoFolder, {}}),
              "The records of this session are not saved: there is no application data folder "
              "to keep them in.");
    EXPECT_EQ(RecordsNotSavedText({TRecordsNotSaved::TWhy::FileLeftAsItIs, {}}),
              "The records of this session are not saved: the records file could not be read "
              "and was left as it is.");
    EXPECT_EQ(
        RecordsNotSavedText({TRecordsNotSaved::TWhy::CannotWrite,
                             {TFileAction::Create, "r.json", TFileReason::System, "Disk full"}}),
        "The records of this session are not saved: Cannot create file \"r.json\". Disk "
        "full");
}

} // namespace
