#include "WindowPlacement.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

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

} // namespace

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
