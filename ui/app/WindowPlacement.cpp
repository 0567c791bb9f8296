#include "ui/app/WindowPlacement.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The frame's margins around the window's client area; zero while no frame is known.
QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

class TCentring : public QObject {
public:
    TCentring(QWidget& window, QWidget& anchor) : QObject(&window), anchor_(&anchor) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        if (anchor_ == nullptr) {
            return false;
        }
        if (event->type() == QEvent::Show) {
            // Placed before the dialog's own placement runs, which then leaves a moved window be.
            CentreOnFrame(*window, *anchor_);
            margins_ = FrameMargins(*window);
            awaitingFrame_ = true;
        } else if (event->type() == QEvent::Hide) {
            awaitingFrame_ = false;
        } else if (awaitingFrame_ && event->spontaneous() &&
                   (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
            // A window manager frames a window only after it shows: centre the framed window.
            if (FrameMargins(*window) != margins_) {
                awaitingFrame_ = false;
                CentreOnFrame(*window, *anchor_);
            }
        }
        return false;
    }

private:
    QPointer<QWidget> anchor_;
    QMargins margins_;
    bool awaitingFrame_ = false;
};

// The rooms of the screen on the four sides of `anchor`, right and left first: a window read
// beside the game goes where the eye moves from the cards.
std::array<QRect, 4> RoomsBeside(const QRect& screen, const QRect& anchor) {
    return {QRect(QPoint(anchor.right() + 1, screen.top()), screen.bottomRight()),
            QRect(screen.topLeft(), QPoint(anchor.left() - 1, screen.bottom())),
            QRect(QPoint(screen.left(), anchor.bottom() + 1), screen.bottomRight()),
            QRect(screen.topLeft(), QPoint(screen.right(), anchor.top() - 1))};
}

// A window of `size` in `room`, touching the anchor's side and level with the anchor where the
// room allows.
QRect PlaceInRoom(const QRect& room, const QRect& anchor, const QSize& size, int side) {
    const auto clampTo = [](int value, int low, int high) {
        return std::max(low, std::min(value, high));
    };
    const int x = side == 0 ? room.left()
                  : side == 1
                      ? room.right() - size.width() + 1
                      : clampTo(anchor.left(), room.left(), room.right() - size.width() + 1);
    const int y = side >= 2 ? (side == 2 ? room.top() : room.bottom() - size.height() + 1)
                            : clampTo(anchor.top(), room.top(), room.bottom() - size.height() + 1);
    return {QPoint(x, y), size};
}

// The largest window up to `wanted` and at least `least` beside `anchor`: the first side that
// takes it whole, else the side that takes most of it.
std::optional<QRect> FitBeside(const QRect& screen, const QRect& anchor, const QSize& wanted,
                               const QSize& least) {
    const std::array<QRect, 4> rooms = RoomsBeside(screen, anchor);
    std::optional<QRect> best;
    for (int side = 0; side < 4; ++side) {
        const QRect& room = rooms[static_cast<std::size_t>(side)];
        if (room.width() < least.width() || room.height() < least.height()) {
            continue;
        }
        const QSize size = wanted.boundedTo(room.size());
        if (size == wanted) {
            return PlaceInRoom(room, anchor, size, side);
        }
        if (!best || size.width() * size.height() > best->width() * best->height()) {
            best = PlaceInRoom(room, anchor, size, side);
        }
    }
    return best;
}

} // namespace

QRect PlaceBeside(const QRect& screen, const QRect& game, const QRect& keep, const QSize& wanted,
                  const QSize& least) {
    if (const std::optional<QRect> beside = FitBeside(screen, game, wanted, least)) {
        return *beside;
    }
    if (const std::optional<QRect> overGame = FitBeside(screen, keep, wanted, least)) {
        return *overGame;
    }
    // A screen too small for both: the largest room beside the cards, the window at its least.
    const std::optional<QRect> squeezed = FitBeside(screen, keep, wanted, QSize(1, 1));
    QRect frame(screen.topLeft(), least);
    if (squeezed) {
        frame = QRect(squeezed->topLeft(), squeezed->size().expandedTo(least));
    }
    // Kept on the screen as far as its size allows.
    frame.moveLeft(
        std::max(screen.left(), std::min(frame.left(), screen.right() - frame.width() + 1)));
    frame.moveTop(
        std::max(screen.top(), std::min(frame.top(), screen.bottom() - frame.height() + 1)));
    return frame;
}

void CentreOnFrame(QWidget& window, const QWidget& anchor) {
    const QRect target = anchor.window()->frameGeometry();
    QRect frame = window.frameGeometry();
    frame.moveCenter(target.center());
    // move() places the frame's top-left corner, so the window's frame lands centred.
    window.move(frame.topLeft());
}

void KeepCentredOn(QWidget& window, QWidget& anchor) {
    new TCentring(window, anchor);
}
