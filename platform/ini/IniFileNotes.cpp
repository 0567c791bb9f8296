/*
 * Holds one process-wide listener and calls it directly with each note.
 */
#include "platform/ini/IniFileNotes.h"

#include <atomic>

namespace {

std::atomic<TIniFileListener> Listener{nullptr};

} // namespace

void ListenToIniFiles(TIniFileListener listener) {
    Listener = listener;
}

void TellIniFileListener(const TIniFileNote& note) {
    // Loaded once, so the pointer tested is the pointer called.
    if (const TIniFileListener listener = Listener) {
        listener(note);
    }
}
