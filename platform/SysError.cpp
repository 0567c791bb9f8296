#include "platform/SysError.h"

#include <array>
#include <utility>

namespace {

// Each thread keeps its own code, so one thread's failure never explains another's.
thread_local std::uint32_t lastError = SysErrorNone;

constexpr std::array<std::pair<std::uint32_t, const char*>, 7> messageTable = {{
    {SysErrorNone, "The operation completed successfully.\r\n"},
    {SysErrorInvalidData, "The data is invalid.\r\n"},
    {SysErrorInvalidParameter, "The parameter is incorrect.\r\n"},
    {SysErrorModuleNotFound, "The specified module could not be found.\r\n"},
    {SysErrorProcNotFound, "The specified procedure could not be found.\r\n"},
    {SysErrorBadModuleFormat, "The module is not a valid card picture library.\r\n"},
    {SysErrorResourceNameNotFound,
     "The specified resource name cannot be found in the image file.\r\n"},
}};

} // namespace

void SetLastSysError(std::uint32_t code) {
    lastError = code;
}

std::uint32_t LastSysError() {
    return lastError;
}

std::string SysErrorText(std::uint32_t code) {
    for (const auto& [known, text] : messageTable) {
        if (known == code) {
            return text;
        }
    }
    return {};
}
