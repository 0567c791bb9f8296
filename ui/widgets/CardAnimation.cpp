/*
 * Turns dealt cards from back to face by redrawing their labels. Start stores the turns and runs a
 * value from 0 to 1; ShowFrame draws each step, and Finish puts up the final faces. A non-empty
 * turns_ marks a turn under way, and the labels and widgets it points to are not owned, so they
 * must outlive it.
 */
#include "ui/widgets/CardAnimation.h"

#include <QLabel>
#include <QPainter>

#include <cmath>

namespace {

// One picture drawn narrowed to a fraction of its width, centred, on a clear card-sized frame.
QPixmap Squeezed(const QPixmap& picture, double widthFraction) {
    QPixmap frame(picture.size());
    frame.fill(Qt::transparent);
    // A picture 71 wide at 0.5 is drawn 36 wide from x = 17; at width 0 the frame stays clear.
    const int width = static_cast<int>(std::lround(picture.width() * widthFraction));
    if (width > 0) {
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRect target((picture.width() - width) / 2, 0, width, picture.height());
        painter.drawPixmap(target, picture);
    }
    return frame;
}

} // namespace

TCardAnimation::TCardAnimation(QObject* parent) : QObject(parent) {
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    animation_.setDuration(DurationMs);
    connect(&animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { ShowFrame(value.toDouble()); });
    connect(&animation_, &QVariantAnimation::finished, this, &TCardAnimation::Finish);
}

void TCardAnimation::Start(std::vector<TTurn> turns, const QPixmap& back) {
    // Must come before turns_ is replaced, or the earlier cards would stay half turned and their
    // waiting widgets hidden.
    Finish();
    if (back.isNull() || turns.empty()) {
        for (const TTurn& turn : turns) {
            turn.Card->setPixmap(turn.Face);
        }
        return;
    }
    turns_ = std::move(turns);
    back_ = back;
    for (const TTurn& turn : turns_) {
        turn.Card->setPixmap(back_);
        if (turn.ShownWhenFaceUp != nullptr) {
            turn.ShownWhenFaceUp->hide();
        }
    }
    animation_.start();
}

void TCardAnimation::Finish() {
    if (turns_.empty()) {
        return;
    }
    animation_.stop();
    for (const TTurn& turn : turns_) {
        if (turn.Face.isNull()) {
            turn.Card->clear();
        } else {
            turn.Card->setPixmap(turn.Face);
        }
        if (turn.ShownWhenFaceUp != nullptr) {
            turn.ShownWhenFaceUp->show();
        }
    }
    turns_.clear();
}

// First half: the back narrows to an edge; second half: the face widens from it.
void TCardAnimation::ShowFrame(double progress) {
    if (turns_.empty() || progress <= 0.0) {
        return;
    }
    if (progress >= 1.0) {
        Finish();
        return;
    }
    const bool showsBack = progress < 0.5;
    // Progress 0.25 gives the back at half width, 0.5 an empty frame, 0.75 the face at half width.
    const double width = std::abs(1.0 - 2.0 * progress);
    for (const TTurn& turn : turns_) {
        const QPixmap& picture = showsBack || turn.Face.isNull() ? back_ : turn.Face;
        turn.Card->setPixmap(Squeezed(picture, width));
    }
}
