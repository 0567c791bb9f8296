#include "platform/ini/EFileError.h"

#include <system_error>

EFileError::EFileError(const std::string& action, const std::string& fileName,
                       const std::string& reason)
    : std::runtime_error(action + " \"" + fileName + "\". " + reason), fileName_(fileName) {}

EFileError EFileError::FromErrno(const std::string& action, const std::string& fileName,
                                 int errorNumber) {
    return EFileError(action, fileName, std::system_category().message(errorNumber));
}
