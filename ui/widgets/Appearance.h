// How the settings show in the main window: the background layers (design colour, a chosen
// colour or a stretched picture), the score grid's two colours, and which card pictures stand
// for the card values and the back.
#pragma once

#include "ui/widgets/PictureFile.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <optional>

struct TSavedOptions;
class QLabel;
class TPictureCache;
class QTableWidget;

/// One background area as the settings describe it.
struct TBackground {
    bool Standard = true;
    std::uint8_t Kind = 0;       ///< 1 solid colour, 2 picture, 0 none chosen
    std::optional<QColor> Color; ///< absent when the colour is not known
    QString File;
};

/// Fills a background layer and returns the colour it shows under any picture: the design
/// colour unless a known solid colour is chosen. A picture comes from `pictures` at the size
/// the layer has on screen.
QColor ShowBackground(QLabel& layer, const TBackground& choice, const QColor& design,
                      TPictureCache& pictures);

/// The colour a background layer is filled with.
QColor LayerColor(const QLabel& layer);

/// The contrast ratio of two colours as the web's accessibility guidelines measure it: from 1
/// (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

/// The least contrast of label text with what lies right behind it on a chosen background.
inline constexpr double LegibleContrast = 4.5;

/// Keeps the labels that lie on a background layer legible. On the design colour they keep the
/// design look. On a chosen picture, or on a chosen colour they do not stand out from, each
/// gets a black or white backing behind its text, whichever its colour stands out from more.
void KeepLabelsLegible(const QLabel& layer, const QColor& design,
                       std::initializer_list<QLabel*> labels);

/// Paints the grid's cells in one colour and its header row in another.
void ColorScoreGrid(QTableWidget& grid, const QColor& cells, const QColor& header);
/// Gives the score grid back its own colours, those of its style sheet.
void ShowScoreGridDesign(QTableWidget& grid);

/// The card picture number drawn for a card value 1..6.
int CardPictureNumber(int value, const TSavedOptions& settings);

/// The picture number of the chosen card back; the starting back when the number is none.
int CardBackPictureNumber(const TSavedOptions& settings);
