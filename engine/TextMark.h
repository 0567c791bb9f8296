// Marks a player-visible English word in a constant table of the plain C++ parts, so a
// translation can find it while the engine stays free of Qt: the mark is the text itself. Qt's
// lupdate reads it as QT_TRANSLATE_NOOP when run with
//     lupdate -tr-function-alias QT_TRANSLATE_NOOP+=JORVALEN_TEXT
// and the text layer shows the word through QCoreApplication::translate(context, text), with the
// context given here.
#pragma once

#define JORVALEN_TEXT(context, text) text
