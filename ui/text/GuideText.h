// The player's guide shown inside the program: what it does around the rules (new games and
// computer players, hint and odds, saving, statistics and review, the move log, options, keys),
// in the player's language.
#pragma once

#include <QString>

/// The whole guide as rich text.
QString PlayersGuideHtml();

/// The title of the guide's window.
QString PlayersGuideTitle();

/// The caption of the guide's search field.
QString GuideFindLabel();

/// What the guide's window says when the searched words are not in it.
QString GuideNotFoundText();
