// What a screen reader says: the names of the parts of each window that show a picture or a bare
// number, and the news of each move as it happens, in the player's language.
#pragma once

#include "session/GameView.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

/// A card's value as a word: "Ace", "Two" to "Six"; empty for no value.
QString CardValueName(int value);
/// One card by its place in the hand, e.g. "Card 3: Five, scored" or "Card 5: face down".
QString CardName(int place, int value, bool scored, bool faceDown);
/// The hand as a whole, e.g. "Hand: Ace scored, Five, Five, Three, Two", and the pot when there is
/// one: "Hand: Ace scored, Five, Five, Three, Two — pot 100".
QString HandName(const TCardHand& hand, bool faceDown, std::int32_t pot = 0);

/// The status area's parts, each named with what it shows.
QString PlayerToMoveName(const QString& name);
QString GateStatusName(const QString& status);
QString CurrentScoreName(std::int32_t total);
QString MinusesName(const TRules& rules, std::int32_t minuses);
QString PotName(std::int32_t pot);

/// The score grid, and a column's header: the player's whole name where the grid shows initials.
QString ScoreGridName();
QString ScoreGridDescription();
/// One total of the grid with its player and its place in the column, e.g. "Ann, entry 3: 250".
QString ScoreCellName(const QString& player, int entry, std::int32_t total);
/// The part that carries the news of the game to a screen reader, before any news.
QString NewsLineName();
/// The pictures behind the cards, the score area and the window.
QString BackgroundName();
/// The main window's menu bar.
QString MenuBarName();
/// The three panels of the main window.
QString ScorePanelName();
QString GridPanelName();

/// A control named with the caption of the label beside it, where its own text does not say what
/// it is for ("Choose...", "Standard"): e.g. "Card Back: Choose...". A trailing colon of the
/// caption is left out.
QString FieldName(const QString& caption, const QString& control);
/// The choice of who plays a seat in the new-game dialog.
QString SeatChoiceName(int seat);
/// The custom cards window's picture of the card for a value, e.g. "Picture for Ace".
QString CardSlotName(int value);
/// Its button that picks that card, e.g. "Choose the picture for Ace".
QString CardSlotButtonName(int value);
/// The card picker's picture of the card being picked, and its two choices.
QString PickedCardName();
QString FaceChoiceName();
QString SuitChoiceName();
/// The Statistics window's two tables.
QString PlayersTableName();
QString RecordsTableName();

/// A throw or a bank as it is announced, e.g. "Ann throws: 1, 5, 5, 3, 2 — 200 scored, pot 200".
QString MoveNewsText(const TMoveNews& news);
/// The news of one command read as one, e.g. "Ann adds 120 points: total 370. Bob's turn: …".
QString JoinedNews(const QStringList& news);
/// A box of the game as it is announced, with the status of the player to move now (a new
/// turn tells where that player stands); empty for a box the move's news told already.
QString MessageNewsText(const TGameMessage& message, const TStatusView& status);

/// The chart of the Statistics window in words: each player's line, from its start to its end.
struct TSpokenLine {
    QString Name;
    std::vector<std::int32_t> Totals;
};
QString ChartSummary(const std::vector<TSpokenLine>& lines);
QString ChartName();
