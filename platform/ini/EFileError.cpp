/*
 * Turns a file fault into English text and an exception that carries both. The action picks the
 * opening words and the reason the ending, which for System is the text in SystemDetail.
 */
#include "platform/ini/EFileError.h"

#include <system_error>
#include <utility>

namespace {

const char* ActionEnglish(TFileAction action) {
    switch (action) {
    case TFileAction::Open:
        break;
    case TFileAction::Create:
        return "Cannot create file";
    case TFileAction::Write:
        return "Cannot write file";
    }
    // Open gets here by its break, and so would a value outside the enum, so the caller gets a
    // text either way.
    return "Cannot open file";
}

std::string ReasonEnglish(const TFileFault& fault) {
    switch (fault.Reason) {
    case TFileReason::System:
        break;
    case TFileReason::NotRegularFile:
        return "Not a regular file";
    case TFileReason::SettingsTooLarge:
        return "File too large: the settings would exceed 1 MiB, the most the program reads back";
    case TFileReason::RecordsTooLarge:
        return "File too large: the records would exceed 1 MiB, the most the program reads back";
    case TFileReason::NotText:
        return "Not a text file in UTF-8: it is left as it is";
    }
    return fault.SystemDetail;
}

} // namespace

std::string FileFaultEnglish(const TFileFault& fault) {
    return std::string(ActionEnglish(fault.Action)) + " \"" + fault.FileName + "\". " +
           ReasonEnglish(fault);
}

// The base is built before fault_, so the message is made while the fault is still whole; only
// then is it moved.
EFileError::EFileError(TFileFault fault)
    : std::runtime_error(FileFaultEnglish(fault)), fault_(std::move(fault)) {}

EFileError EFileError::FromErrno(TFileAction action, const std::string& fileName, int errorNumber) {
    return EFileError(TFileFault{action, fileName, TFileReason::System,
                                 std::system_category().message(errorNumber)});
}
