// The sentences of the game itself, in the player's language: the boxes of a turn, the verdict
// of Add Points, the status of the player to move and the session's notices. Everything here
// goes through Qt's translation, so a translator sees whole sentences with their numbers.
#pragma once

#include "session/GameView.h"

#include <QString>

#include <cstdint>

/// A box's caption and text.
struct TBoxText {
    QString Caption;
    QString Text;
};

/// The box of a game message: a turn's news, or the verdict of a bank.
TBoxText GameMessageText(const TGameMessage& message);

/// The status of a total under the rules: its gate and the total, e.g. "Second gate (250)" or
/// "Free Scoring (80)".
QString StatusText(const TRules& rules, std::int32_t total);

/// The name of the gate a total lies in under the rules ("Second gate"), or empty outside them.
QString GateName(const TRules& rules, std::int32_t total);
/// The name of a gate.
QString GateName(TGate gate);

/// A player as the game's boxes name them: a person by name, a computer seat with its strength,
/// e.g. "Bob (Computer, Expert)".
QString PlayerTitle(const std::string& name, TPlayedBy playedBy);

/// A word of the strengths' table (a Title or a Level of engine/Strengths.h) in the player's
/// language.
QString StrengthWord(const char* word);

/// The box at the end of a game: who won and every player's final total.
QString GameOverText(const TGameOver& over);
/// Its button that starts a new game of the same players.
QString PlayAgainText();

/// The name a seat has until a player names it: "Player 2".
QString DefaultPlayerName(int seat);
/// What a screen reader calls the score column of a seat nobody plays.
QString EmptySeatName(int seat);

/// A notice of the session, whole.
QString NoticeText(const TNotice& notice);

/// A question of the session, with what it is about.
QString QuestionText(TQuestion question, const QString& detail);
