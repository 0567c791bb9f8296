// The player's guide shown inside the program: what it does around the rules (new games and
// computer players, saving and resuming, the hint and the odds line, statistics and review, the
// move log, options, keys), in the player's language.
#pragma once

#include <QString>

struct TRules;

/// The whole guide as rich text, its numbers those of `rules`, the rules of the game in play.
QString PlayersGuideHtml(const TRules& rules);

/// The title of the guide's window.
QString PlayersGuideTitle();

/// The caption of the guide's search field.
QString GuideFindLabel();

/// What the guide's window says when the searched words are not in it.
QString GuideNotFoundText();
