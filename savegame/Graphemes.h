// Names as a reader sees them: cut to whole characters, so an accented letter or an emoji is
// never split in two.
#pragma once

#include <QString>

/// The first `count` characters of `text` (all of it when shorter). A character is what the
/// reader sees as one: an accented letter or an emoji is never split in two.
QString CutToChars(const QString& text, int count);

/// A name as the game keeps it: cut between characters to at most NameCapacity characters and
/// NameByteCapacity bytes of UTF-8.
QString CutToName(const QString& text);
