// Preloaded into the real program by the library search test: once the program's start-up has
// run and its event loop begins, prints which "Mostrel.dll" the process holds and ends it.
// Nothing of this is built into the program itself.
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <string>

#include <link.h>

namespace {

int NoteCardLibrary(dl_phdr_info* info, size_t, void* data) {
    const std::string name = info->dlpi_name != nullptr ? info->dlpi_name : "";
    const std::size_t slash = name.rfind('/');
    if (name.substr(slash == std::string::npos ? 0 : slash + 1) == "Mostrel.dll") {
        *static_cast<std::string*>(data) = name;
    }
    return 0;
}

void ReportAndQuit() {
    std::string loaded = "none";
    dl_iterate_phdr(NoteCardLibrary, &loaded);
    std::printf("card library: %s\n", loaded.c_str());
    std::fflush(stdout);
    QCoreApplication::quit();
}

// Runs inside the application object's constructor; the timer fires when the event loop starts,
// after the main window has been created and has opened its library.
void QuitOnceStarted() {
    QTimer::singleShot(0, QCoreApplication::instance(), ReportAndQuit);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(QuitOnceStarted)
