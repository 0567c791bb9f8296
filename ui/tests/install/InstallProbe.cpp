// Install check: opens the card picture library the way the program does and prints the file it
// came from. The install test copies this probe beside the installed program and runs it from an
// unrelated folder.
#include "cards/Mostrels.h"

#include <QCoreApplication>

#include <cstdio>

#include <dlfcn.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!OpenCardLib("Mostrel.dll")) {
        std::fprintf(stderr, "the card picture library was not found\n");
        return 1;
    }
    Dl_info where{};
    void* symbol = dlsym(CardLibHandle, "mostrel_interface_version");
    if (symbol == nullptr || dladdr(symbol, &where) == 0 || where.dli_fname == nullptr) {
        std::fprintf(stderr, "cannot tell where the library came from\n");
        return 1;
    }
    std::printf("%s\n", where.dli_fname);
    return 0;
}
