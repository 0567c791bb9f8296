/*
 * Renders a finished TGameReview in two forms, plain text and JSON, by appending to one string.
 * Small helpers word the numbers, choices and positions, and ReviewText and ReviewJson walk the
 * same points and player accounts through them. Turns and choices are counted from 0 in the review
 * and from 1 in both outputs, while player numbers already start at 1.
 */
#include "strategy/ReviewReport.h"

#include <cstdio>

namespace {

// The format must take exactly one double. Output beyond 63 characters would be cut, not overrun
// the buffer.
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A chance as a percentage, to the digits of a fraction with six decimals.
std::string Percent(double chance) {
    // A chance of 0.123456 gives 12.3456 %, so four decimals here match the six of Fraction.
    return Format("%.4f %%", 100.0 * chance);
}

std::string Fraction(double chance) {
    return Format("%.6f", chance);
}

const char* ChoiceName(TChoiceMade choice) {
    return choice == TChoiceMade::AddPoints ? "Add Points" : "Throw Cards";
}

const char* AdviceName(TDecision advice) {
    return advice == TDecision::Bank ? "Add Points" : "Throw Cards";
}

// The quotes are part of the result, so it goes into the JSON as it is. Taking a bool lets the
// choice made and the Expert's advice, which are different enums, share the same two words.
const char* JsonChoice(bool bank) {
    return bank ? "\"add points\"" : "\"throw cards\"";
}

// Text as a JSON string: quotes, backslashes and control characters escaped.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 names, would
            // otherwise be negative, pass as control characters and be escaped. They are copied
            // unchanged instead.
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
            out += code;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// A negative Choice marks the turn's start: turn 0 with choice -1 reads "turn 1, start", and turn
// 2 with choice 0 reads "turn 3, choice 1".
std::string PointName(const TReviewPoint& point) {
    return "turn " + std::to_string(point.Turn + 1) +
           (point.Choice < 0 ? ", start" : ", choice " + std::to_string(point.Choice + 1));
}

std::string Situation(const TReviewedChoice& c) {
    return std::to_string(c.Total) + " against " + std::to_string(c.OtherTotal) + ", minuses " +
           std::to_string(c.Minuses) + " and " + std::to_string(c.OtherMinuses) + ", pot " +
           std::to_string(c.Pot) + ", " + std::to_string(c.FreeCards) + " free card" +
           (c.FreeCards == 1 ? "" : "s");
}

// The addPoints field is null when banking has no worth at that position, which keeps it apart
// from a bank worth 0. Both the costliest lists and the full list of choices use this one form, so
// a change to a field shows in both.
std::string ChoiceJson(const TReviewedChoice& c) {
    return "{ \"turn\": " + std::to_string(c.Turn + 1) +
           ", \"choice\": " + std::to_string(c.Choice + 1) +
           ", \"player\": " + std::to_string(c.Player) + ", \"total\": " + std::to_string(c.Total) +
           ", \"minuses\": " + std::to_string(c.Minuses) +
           ", \"otherTotal\": " + std::to_string(c.OtherTotal) +
           ", \"otherMinuses\": " + std::to_string(c.OtherMinuses) +
           ", \"pot\": " + std::to_string(c.Pot) +
           ", \"freeCards\": " + std::to_string(c.FreeCards) +
           ", \"chosen\": " + JsonChoice(c.Made == TChoiceMade::AddPoints) +
           ", \"expert\": " + JsonChoice(c.Worth.Advice == TDecision::Bank) +
           ", \"addPoints\": " + (c.Worth.Bank ? Fraction(*c.Worth.Bank) : std::string("null")) +
           ", \"throwCards\": " + Fraction(c.Worth.Throw) + ", \"givenUp\": " + Fraction(c.Cost) +
           " }";
}

} // namespace

// Names go in as they are, without the escaping that the JSON needs. Each account's total is a sum
// of costs, so its percentage may exceed 100, and a player with no costly choice gets a line
// saying so instead of a list.
std::string ReviewText(const TGameReview& review, const TReviewNames& names) {
    std::string text = "Review of " + names[0] + " (seat 1) against " + names[1] +
                       " (seat 2): " + std::to_string(review.Choices.size()) +
                       " choices\n\nChance to win\n";
    for (const TReviewPoint& point : review.Points) {
        text += "  " + PointName(point) + ": " + names[0] + " " + Percent(point.FirstSeatChance) +
                ", " + names[1] + " " + Percent(1.0 - point.FirstSeatChance) + "\n";
    }
    for (std::size_t seat = 0; seat < review.Players.size(); ++seat) {
        const TPlayerReview& player = review.Players[seat];
        text += "\n" + names[seat] + ": " + std::to_string(player.Choices) + " choices, " +
                Percent(player.Lost) + " given up in all, " + Percent(player.LostPerChoice) +
                " per choice\n";
        if (player.Costliest.empty()) {
            text += "  no choice gave up anything\n";
        }
        for (std::size_t k = 0; k < player.Costliest.size(); ++k) {
            const TReviewedChoice& c = player.Costliest[k];
            text += "  " + std::to_string(k + 1) + ". turn " + std::to_string(c.Turn + 1) +
                    ", choice " + std::to_string(c.Choice + 1) + ": " + Situation(c) + ": chose " +
                    ChoiceName(c.Made) + ", the Expert chooses " + AdviceName(c.Worth.Advice) +
                    "; " + Percent(c.Cost) + " given up\n";
        }
    }
    return text;
}

// JSON allows no comma after the last element, so each list handles its separators by position. An
// empty list of points or choices still closes as a valid array.
std::string ReviewJson(const TGameReview& review, const TReviewNames& names) {
    std::string text = "{\n  \"players\": [\n";
    for (std::size_t seat = 0; seat < review.Players.size(); ++seat) {
        const TPlayerReview& player = review.Players[seat];
        text += "    { \"name\": " + Quoted(names[seat]) +
                ", \"choices\": " + std::to_string(player.Choices) +
                ", \"givenUp\": " + Fraction(player.Lost) +
                ", \"givenUpPerChoice\": " + Fraction(player.LostPerChoice) + ", \"costliest\": [";
        for (std::size_t k = 0; k < player.Costliest.size(); ++k) {
            // The separator goes before each entry, the first getting only a line break. An empty
            // list therefore adds nothing, and the next line closes it on the same line.
            text += (k == 0 ? "\n      " : ",\n      ") + ChoiceJson(player.Costliest[k]);
        }
        text += player.Costliest.empty() ? "] }" : "\n    ] }";
        text += seat + 1 < review.Players.size() ? ",\n" : "\n";
    }
    text += "  ],\n  \"chances\": [\n";
    for (std::size_t k = 0; k < review.Points.size(); ++k) {
        const TReviewPoint& point = review.Points[k];
        // A turn's start has null as its choice, so readers can tell it from the numbered choices
        // of that turn.
        text += "    { \"turn\": " + std::to_string(point.Turn + 1) + ", \"choice\": " +
                (point.Choice < 0 ? std::string("null") : std::to_string(point.Choice + 1)) +
                ", \"seat1\": " + Fraction(point.FirstSeatChance) +
                ", \"seat2\": " + Fraction(1.0 - point.FirstSeatChance) + " }" +
                (k + 1 < review.Points.size() ? ",\n" : "\n");
    }
    text += "  ],\n  \"choices\": [\n";
    for (std::size_t k = 0; k < review.Choices.size(); ++k) {
        text +=
            "    " + ChoiceJson(review.Choices[k]) + (k + 1 < review.Choices.size() ? ",\n" : "\n");
    }
    text += "  ]\n}\n";
    return text;
}
