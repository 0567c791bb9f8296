// A module of the program's own: a shared library beside the program that is opened the first
// time one of its functions is needed, so that the libraries it pulls in load only then.
#pragma once

#include "platform/ModuleProblem.h"

#include <string>

class TOwnModule {
public:
    /// `fileName`: a bare name is looked for beside the program only (see LoadSharedLibrary),
    /// a path is opened as given. The module must export `versionSymbol` returning `version`.
    TOwnModule(std::string fileName, const char* versionSymbol, int version);

    /// The exported function `name`, opening the module on first use; null when the module is
    /// missing, speaks another version or lacks the function, with the reason in Problem().
    void* Function(const char* name);

    /// Why the last Function gave null; None while all went well.
    const TModuleProblem& Problem() const { return problem_; }

private:
    bool Open();

    std::string fileName_;
    const char* versionSymbol_;
    int version_;
    void* handle_ = nullptr; // kept until the program ends: its code backs live objects
    TModuleProblem problem_;
};
