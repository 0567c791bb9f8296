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

/// A name typed or read from the settings as the game starts with it: every control character
/// (a tab, an escape, a line break, DEL, the C1 controls) a blank, since no game file keeps one,
/// and then cut as CutToName cuts it. The game can keep every name this gives.
QString KeptName(const QString& text);
