// What the memory-backed INI file tells a listener about its file: each read, each write and
// each failure, so the program can log them. Nobody listens unless a listener is set.
#pragma once

#include <cstddef>
#include <string>

struct TIniFileNote {
    enum class TKind {
        Read,    ///< the file was read whole, Size bytes
        Missing, ///< there was no file: every key reads as its default
        Written, ///< the file was replaced whole, Size bytes
        Failed,  ///< reading or writing failed; Error is the message raised with it
    };
    TKind Kind;
    std::string FileName; ///< as the INI file was opened, which may be a bare name
    std::size_t Size = 0;
    std::string Error;
};

using TIniFileListener = void (*)(const TIniFileNote& note);

/// Sets the one function told of every read and write of an INI file; null tells no one.
void ListenToIniFiles(TIniFileListener listener);

/// Tells the listener, if there is one.
void TellIniFileListener(const TIniFileNote& note);
