// The program's last-error code and the message text for a code: our loader and the card
// picture access record why a call failed, and the error boxes show the matching text.
#pragma once

#include <cstdint>
#include <string>

/// Error codes the program records. The values follow the usual system numbering so that a
/// code means the same thing wherever it is shown.
enum SysErrorCode : std::uint32_t {
    SysErrorNone = 0,
    SysErrorInvalidData = 13,
    SysErrorInvalidParameter = 87,
    SysErrorModuleNotFound = 126,
    SysErrorProcNotFound = 127,
    SysErrorBadModuleFormat = 193,
    SysErrorResourceNameNotFound = 1814,
};

/// Records the code of the last failed call on this thread.
void SetLastSysError(std::uint32_t code);

/// The code recorded by the last failed call on this thread (0 when none).
std::uint32_t LastSysError();

/// The system-style message for a code, ending in a line break as system texts do;
/// empty for a code without text.
std::string SysErrorText(std::uint32_t code);
