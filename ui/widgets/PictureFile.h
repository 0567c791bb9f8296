// Reading a background picture from a file the user named: only a regular file of sensible
// size, opened without ever blocking, and decoded no larger than it is shown.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>

/// Pictures larger than this many pixels are not loaded: the design colour shows instead.
inline constexpr std::int64_t MaxBackgroundPixels = 50'000'000;

/// Files larger than this are not read as pictures; an uncompressed picture of
/// MaxBackgroundPixels in 32 bits stays below it.
inline constexpr std::int64_t MaxBackgroundFileBytes = 256LL * 1024 * 1024;

/// The picture of a background file, scaled down while decoding to fit within `shownSize`
/// (at its own size when `shownSize` is empty or the picture is smaller). A null image for a
/// missing, unreadable, unknown or too large file, and for anything but a regular file: a FIFO
/// or a device is refused at once instead of being waited on or read without end.
QImage LoadBackgroundPicture(const QString& file, QSize shownSize = {});
