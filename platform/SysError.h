// The program's last-error code: our loader and the card picture access record why a call
// failed, and the error boxes word the code (see cards/words/CardWords.h).
#pragma once

#include <cstdint>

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
