#include "Appearance.h"

#include "CardBack.h"
#include "QemSettings.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QTableWidget>

namespace {

// Qt's own ceiling on the memory one decoded picture may take, in megabytes.
constexpr int PictureAllocationLimitMb = 256;

const char* const DesignStyleProperty = "designStyleSheet";

} // namespace

QImage LoadBackgroundPicture(const QString& file) {
    if (file.isEmpty()) {
        return {};
    }
    QImageReader reader(file);
    reader.setAllocationLimit(PictureAllocationLimitMb);
    // The size comes from the file's header, so a huge picture is refused before decoding.
    const QSize size = reader.size();
    if (!size.isValid() ||
        static_cast<std::int64_t>(size.width()) * size.height() > MaxBackgroundPixels) {
        return {};
    }
    return reader.read();
}

QColor ShowBackground(QLabel& layer, const TBackground& choice, const QColor& design) {
    QColor fill = design;
    QImage picture;
    if (!choice.Standard && choice.Kind == 1 && choice.Color) {
        fill = *choice.Color;
    } else if (!choice.Standard && choice.Kind == 2) {
        picture = LoadBackgroundPicture(choice.File);
    }
    QPalette palette = layer.palette();
    palette.setColor(QPalette::Window, fill);
    layer.setPalette(palette);
    layer.setAutoFillBackground(true);
    if (picture.isNull()) {
        layer.clear();
    } else {
        layer.setPixmap(QPixmap::fromImage(picture));
    }
    return fill;
}

QColor LayerColor(const QLabel& layer) {
    return layer.palette().color(QPalette::Window);
}

// The grid's own style sheet stays; two rules after it, which take precedence, set the colours.
void ColorScoreGrid(QTableWidget& grid, const QColor& cells, const QColor& header) {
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
