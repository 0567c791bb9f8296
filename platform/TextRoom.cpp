#include "platform/TextRoom.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

#include <algorithm>

namespace {

bool& Allowed() {
    static bool allowed = false;
    return allowed;
}

QString Drawn(QString text) {
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(u'&')
        .replace(u'\x01', u'&');
}

// The width the control's text needs beyond what it has now.
int Shortfall(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty() || label->wordWrap() || label->text().contains(u'\n')) {
            return 0;
        }
        return label->sizeHint().width() - label->width();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        if (button->text().isEmpty()) {
            return 0;
        }
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (button->inherits("QCheckBox")) {
            contents = QStyle::SE_CheckBoxContents;
        } else if (button->inherits("QRadioButton")) {
            contents = QStyle::SE_RadioButtonContents;
        }
        const int room = button->style()->subElementRect(contents, &option, button).width();
        return button->fontMetrics().horizontalAdvance(Drawn(button->text())) - room;
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
        // The title is drawn inside the frame, clear of its corners.
        return group->fontMetrics().horizontalAdvance(group->title()) - (group->width() - 16);
    }
    return 0;
}

// Whether the control is placed by a layout, which gives a longer text its room by itself.
bool InLayout(const QWidget& control) {
    const QWidget* parent = control.parentWidget();
    return parent != nullptr && parent->layout() != nullptr &&
           parent->layout()->indexOf(&control) >= 0;
}

// The free room to the right of the control: up to its panel's edge or the nearest control
// beside it on the same lines.
int FreeRoomRight(const QWidget& control) {
    const QWidget& parent = *control.parentWidget();
    const QRect own = control.geometry();
    int limit = parent.contentsRect().right();
    for (const QObject* object : parent.children()) {
        const auto* other = qobject_cast<const QWidget*>(object);
        if (other == nullptr || other == &control || other->isWindow() ||
            !other->isVisibleTo(&parent)) {
            continue;
        }
        const QRect them = other->geometry();
        // Pictures under the controls (the panels' backgrounds) are no neighbours.
        if (them.contains(own)) {
            continue;
        }
        if (them.top() <= own.bottom() && them.bottom() >= own.top() && them.left() > own.right()) {
            limit = std::min(limit, them.left() - 1);
        }
    }
    return std::max(0, limit - own.right());
}

// Whether a label's text fits its size once wrapped: on its lines, and with no word that cannot
// break running past its edge.
bool FitsWrapped(const QLabel& label) {
    // A label one line tall gains nothing by wrapping: its second line would be out of sight.
    if (label.height() < 2 * label.fontMetrics().lineSpacing() ||
        label.heightForWidth(label.width()) > label.height()) {
        return false;
    }
    if (Qt::mightBeRichText(label.text())) {
        return true;
    }
    const int room = label.contentsRect().width() - 2 * label.margin() - label.indent();
    const QRect wrapped = label.fontMetrics().boundingRect(QRect(0, 0, room, 1 << 20),
                                                           Qt::TextWordWrap, label.text());
    return wrapped.width() <= room;
}

// The room a label to the right of `control`, on the same line, does not need for its text: it
// gives that room up, keeping its right edge. (A player's name beside its caption, say.)
int BorrowFromRight(QWidget& control, int wanted) {
    QWidget& parent = *control.parentWidget();
    const QRect own = control.geometry();
    for (QObject* object : parent.children()) {
        auto* other = qobject_cast<QLabel*>(object);
        if (other == nullptr || other == &control || !other->isVisibleTo(&parent) ||
            other->wordWrap() || InLayout(*other)) {
            continue;
        }
        const QRect them = other->geometry();
        if (them.top() != own.top() || them.left() <= own.right() ||
            them.left() - own.right() > 8) {
            continue;
        }
        const int spare = them.width() - other->sizeHint().width();
        const int given = std::clamp(std::min(wanted, spare), 0, them.width());
        other->setGeometry(them.adjusted(given, 0, 0, 0));
        return given;
    }
    return 0;
}

// Shortens the text with an ellipsis until it fits; the whole text becomes the tooltip.
void Shorten(QWidget& control) {
    if (auto* group = qobject_cast<QGroupBox*>(&control)) {
        if (group->toolTip().isEmpty()) {
            group->setToolTip(group->title());
        }
        group->setTitle(
            group->fontMetrics().elidedText(group->title(), Qt::ElideRight, group->width() - 16));
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        const QString text = button->text();
        if (button->toolTip().isEmpty()) {
            button->setToolTip(Drawn(text));
        }
        for (qsizetype cut = text.size() - 1; cut > 0 && Shortfall(*button) > 0; --cut) {
            button->setText(text.left(cut) + u'…');
        }
        return;
    }
    auto& label = *qobject_cast<QLabel*>(&control);
    if (Qt::mightBeRichText(label.text())) {
        return;
    }
    if (label.toolTip().isEmpty()) {
        label.setToolTip(label.text());
    }
    const int room = label.contentsRect().width() - 2 * label.margin() - label.indent();
    label.setText(label.fontMetrics().elidedText(label.text(), Qt::ElideRight, room));
}

void FitControl(QWidget& control) {
    int shortfall = Shortfall(control);
    if (shortfall <= 0 || InLayout(control) || control.parentWidget() == nullptr) {
        return;
    }
    // A frame keeps its size: it holds a picture of its own size.
    const int grow = qobject_cast<QGroupBox*>(&control) != nullptr
                         ? 0
                         : std::min(shortfall, FreeRoomRight(control));
    control.resize(control.width() + grow, control.height());
    shortfall -= grow;
    if (shortfall <= 0) {
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        label->setWordWrap(true);
        if (FitsWrapped(*label)) {
            return;
        }
        label->setWordWrap(false);
        const int borrowed = BorrowFromRight(control, shortfall);
        control.resize(control.width() + borrowed, control.height());
        shortfall -= borrowed;
        if (shortfall <= 0) {
            return;
        }
    }
    Shorten(control);
}

} // namespace

void AllowLongerTexts(bool on) {
    Allowed() = on;
}

bool LongerTextsAllowed() {
    return Allowed();
}

void FitChangingText(QLabel& label) {
    if (!Allowed()) {
        return;
    }
    const QString text = label.text();
    if (label.sizeHint().width() <= label.width() || Qt::mightBeRichText(text)) {
        label.setToolTip(QString());
        return;
    }
    label.setToolTip(text);
    const int room = label.contentsRect().width() - 2 * label.margin() - label.indent();
    label.setText(label.fontMetrics().elidedText(text, Qt::ElideMiddle, room));
}

void MakeRoomForTexts(QWidget& window) {
    if (!Allowed()) {
        return;
    }
    // The style sheets set the fonts the texts are measured in, and the window's layout the
    // size of the panels the controls lie in.
    window.ensurePolished();
    if (QLayout* layout = window.layout()) {
        layout->activate();
    }
    // The controls of this window only: a dialog it owns makes its own room.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isWindow() && control->window() == &window) {
            FitControl(*control);
        }
    }
}
