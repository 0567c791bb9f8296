// A file that cannot be read or written, as the player reads it: each action and each reason in
// exactly the words the file error has always had.
#include "platform/words/FileWords.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>

namespace {

struct TFileCase {
    TFileFault Fault;
    const char* Text;
};

const std::array<TFileCase, 7> FileCases = {{
    {{TFileAction::Open, "QEM.INI", TFileReason::System, "Permission denied"},
     "Cannot open file \"QEM.INI\". Permission denied"},
    {{TFileAction::Open, "/tmp/QEM.INI", TFileReason::NotRegularFile, {}},
     "Cannot open file \"/tmp/QEM.INI\". Not a regular file"},
    {{TFileAction::Create, "QEM.INI", TFileReason::System, "No such file or directory"},
     "Cannot create file \"QEM.INI\". No such file or directory"},
    {{TFileAction::Create, "QEM.INI", TFileReason::NotRegularFile, {}},
     "Cannot create file \"QEM.INI\". Not a regular file"},
    {{TFileAction::Write, "QEM.INI", TFileReason::SettingsTooLarge, {}},
     "Cannot write file \"QEM.INI\". File too large: the settings would exceed 1 MiB, the most "
     "the program reads back"},
    {{TFileAction::Write, "r\xC3\xA9sultats.json", TFileReason::RecordsTooLarge, {}},
     "Cannot write file \"r\xC3\xA9sultats.json\". File too large: the records would exceed 1 "
     "MiB, the most the program reads back"},
    {{TFileAction::Open, "QEM.INI", TFileReason::NotText, {}},
     "Cannot open file \"QEM.INI\". Not a text file in UTF-8: it is left as it is"},
}};

TEST(FileWordsTest, EachActionAndReasonIsWordedAsTheFileErrorReads) {
    for (const TFileCase& c : FileCases) {
        EXPECT_EQ(FileFaultText(c.Fault), QString::fromUtf8(c.Text));
        // The error's own English, which the log shows, says the same.
        EXPECT_EQ(FileFaultEnglish(c.Fault), c.Text);
    }
}

TEST(FileWordsTest, ASystemReasonIsTheSystemsOwnText) {
    const EFileError error = EFileError::FromErrno(TFileAction::Write, "QEM.INI", ENOSPC);
    EXPECT_EQ(error.Fault().Reason, TFileReason::System);
    EXPECT_EQ(FileFaultText(error.Fault()),
              QStringLiteral("Cannot write file \"QEM.INI\". No space left on device"));
    EXPECT_EQ(FileFaultText(error.Fault()), QString::fromUtf8(error.what()));
}

} // namespace
