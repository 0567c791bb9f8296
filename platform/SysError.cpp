#include "platform/SysError.h"

namespace {

// Each thread keeps its own code, so one thread's failure never explains another's.
thread_local std::uint32_t lastError = SysErrorNone;

} // namespace

void SetLastSysError(std::uint32_t code) {
    lastError = code;
}

std::uint32_t LastSysError() {
    return lastError;
}
