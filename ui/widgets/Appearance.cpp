#include "ui/widgets/Appearance.h"

#include "cards/windows/CardBack.h"
#include "settings/QemSettings.h"
#include "ui/widgets/PictureCache.h"

#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace {

const char* const DesignStyleProperty = "designStyleSheet";

// Paints a backing of one colour behind a label's text, under the text the label draws itself.
class TLabelBacking : public QObject {
public:
    explicit TLabelBacking(QLabel& label) : QObject(&label) { label.installEventFilter(this); }

    QColor Color;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && Color.isValid()) {
            auto& label = static_cast<QLabel&>(*watched);
            const QFontMetrics metrics = label.fontMetrics();
            const QRect text = label.style()->itemTextRect(metrics, label.contentsRect(),
                                                           static_cast<int>(label.alignment()),
                                                           label.isEnabled(), label.text());
            // Italic letters lean out of their text box, so the ink of the letters counts too;
            // then a little room around them, within the label's own area.
            const QRect ink = metrics.boundingRect(label.text())
                                  .translated(text.left(), text.top() + metrics.ascent());
            const QRect backing = text.united(ink).adjusted(-3, -1, 3, 1).intersected(label.rect());
            QPainter(&label).fillRect(backing, Color);
        }
        return false;
    }
};

TLabelBacking* BackingOf(const QLabel& label) {
    return label.findChild<TLabelBacking*>(QString(), Qt::FindDirectChildrenOnly);
}

QColor TextColor(QLabel& label) {
    label.ensurePolished();
    return label.palette().color(label.foregroundRole());
}

double RelativeLuminance(const QColor& color) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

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

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void KeepLabelsLegible(const QLabel& layer, const QColor& design,
                       std::initializer_list<QLabel*> labels) {
    const bool picture = !layer.pixmap().isNull();
    const QColor fill = LayerColor(layer);
    for (QLabel* label : labels) {
        const QColor text = TextColor(*label);
        QColor backing;
        // A picture may hold any colour behind the text, so it always gets a backing.
        if (picture || (fill != design && ContrastRatio(text, fill) < LegibleContrast)) {
            const QColor white(Qt::white);
            const QColor black(Qt::black);
            backing = ContrastRatio(text, white) >= ContrastRatio(text, black) ? white : black;
        }
        TLabelBacking* painter = BackingOf(*label);
        if (painter == nullptr) {
            painter = new TLabelBacking(*label);
        }
        if (painter->Color != backing) {
            painter->Color = backing;
            label->update();
        }
    }
}

namespace {

// The grid's own style sheet, kept aside the first time the colours change.
QString DesignStyle(QTableWidget& grid) {
    QVariant design = grid.property(DesignStyleProperty);
    if (!design.isValid()) {
        design = grid.styleSheet();
        grid.setProperty(DesignStyleProperty, design);
    }
    return design.toString();
}

// A new sheet re-polishes the grid, its headers and scroll bars: only a changed one is set.
void SetGridStyle(QTableWidget& grid, const QString& sheet) {
    if (grid.styleSheet() != sheet) {
        grid.setStyleSheet(sheet);
    }
}

} // namespace

// The grid's own style sheet stays; two rules after it, which take precedence, set the colours.
void ColorScoreGrid(QTableWidget& grid, const QColor& cells, const QColor& header) {
    SetGridStyle(grid, DesignStyle(grid) +
                           QStringLiteral("\nQTableWidget { background-color: %1; }"
                                          "\nQHeaderView::section { background-color: %2; }")
                               .arg(cells.name(), header.name()));
}

void ShowScoreGridDesign(QTableWidget& grid) {
    SetGridStyle(grid, DesignStyle(grid));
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
