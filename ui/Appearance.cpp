/*
 * Applies the saved appearance choices to widgets and works out which card pictures to show.
 * Choices that cannot be used fall back to the design colour, the card's own number or the
 * starting back. ShowBackground stores its colour in the label's palette, where LayerColor can
 * read it back later.
 */
#include "Appearance.h"

#include "CardBack.h"
#include "PictureCache.h"
#include "QemSettings.h"

#include <QLabel>
#include <QPixmap>
#include <QTableWidget>

namespace {

const char* const DesignStyleProperty = "designStyleSheet";

} // namespace

QColor ShowBackground(QLabel& layer, const TBackground& choice, const QColor& design,
                      TPictureCache& pictures) {
    QColor fill = design;
    QPixmap picture;
    if (!choice.Standard && choice.Kind == 1 && choice.Color) {
        fill = *choice.Color;
    } else if (!choice.Standard && choice.Kind == 2) {
        // Device pixels, so the stretched picture stays sharp on a high-density screen.
        const QSize shown = (QSizeF(layer.size()) * layer.devicePixelRatioF()).toSize();
        picture = pictures.Picture(choice.File, shown);
    }
    QPalette palette = layer.palette();
    palette.setColor(QPalette::Window, fill);
    layer.setPalette(palette);
    layer.setAutoFillBackground(true);
    // A null picture clears the label, so one shown earlier does not stay over the new colour.
    // This is also how a picture that could not be had ends up as the plain design colour.
    if (picture.isNull()) {
        layer.clear();
    } else {
        layer.setPixmap(picture);
    }
    return fill;
}

QColor LayerColor(const QLabel& layer) {
    return layer.palette().color(QPalette::Window);
}

// The grid's own style sheet stays; two rules after it, which take precedence, set the colours.
void ColorScoreGrid(QTableWidget& grid, const QColor& cells, const QColor& header) {
    // The first call keeps the original sheet in a property. Later calls build on that copy, so
    // the colour rules do not pile up with every change.
    QVariant design = grid.property(DesignStyleProperty);
    if (!design.isValid()) {
        design = grid.styleSheet();
        grid.setProperty(DesignStyleProperty, design);
    }
    grid.setStyleSheet(design.toString() +
                       QStringLiteral("\nQTableWidget { background-color: %1; }"
                                      "\nQHeaderView::section { background-color: %2; }")
                           .arg(cells.name(), header.name()));
}

int CardPictureNumber(int value, const TSavedOptions& settings) {
    // The range check protects the index below: value 3 reads Cards[2], and a choice outside 1 to
    // LastCardNumber gives 3 back.
    if (settings.StdCards || value < 1 || value > static_cast<int>(settings.Cards.size())) {
        return value;
    }
    const int chosen = settings.Cards[static_cast<std::size_t>(value - 1)];
    return chosen >= 1 && chosen <= LastCardNumber ? chosen : value;
}

int CardBackPictureNumber(const TSavedOptions& settings) {
    const int first = FirstBackNumber;
    const int last = LastBackNumber;
    return settings.CardBack >= first && settings.CardBack <= last ? settings.CardBack
                                                                   : StartingBackNumber;
}
