#include "cards/windows/CardBack.h"
#include "ui_CardBack.h"

#include "cards/Mostrels.h"
#include "cards/words/CardWords.h"
#include "platform/TextRoom.h"

#include <QAccessible>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

std::int32_t ChosenBack = StartingBackNumber;
TForm2* Form2 = nullptr;

namespace {

// The chooser's own icon: a small card back, drawn rather than stored.
QPixmap IconPicture(int side) {
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QRect card(side / 5, 0, side * 3 / 5, side - 1);
    painter.setBrush(QColor(128, 0, 128));
    painter.setPen(Qt::black);
    painter.drawRect(card);
    painter.setPen(QColor(255, 255, 0));
    painter.drawRect(card.adjusted(side / 10, side / 10, -side / 10, -side / 10));
    return picture;
}

// The backs go in reading order, six to a row, each frame captioned with its back's name.
constexpr int FramesPerRow = 6;
constexpr QPoint FirstFrame(16, 16);
constexpr QSize FrameStep(96, 128);
constexpr QSize FrameSize(89, 121);
constexpr QPoint ImageInFrame(10, 17);
constexpr int FirestormFrame = 3; // the one frame on green rather than maroon

QGroupBox* MakeFrame(QWidget* parent, int k, const QFont& captionFont) {
    auto* frame = new QGroupBox(CardWord(BackNames[k - 1]), parent);
    frame->setObjectName(QStringLiteral("GroupBox%1").arg(k));
    const int column = (k - 1) % FramesPerRow;
    const int row = (k - 1) / FramesPerRow;
    frame->setGeometry(QRect(
        FirstFrame + QPoint(column * FrameStep.width(), row * FrameStep.height()), FrameSize));
    frame->setFont(captionFont);
    QPalette fill = frame->palette();
    fill.setColor(QPalette::Window, k == FirestormFrame ? QColor(0, 128, 0) : QColor(128, 0, 0));
    frame->setPalette(fill);
    frame->setAutoFillBackground(true);
    return frame;
}

QLabel* MakeImage(QGroupBox* frame, int k) {
    auto* image = new QLabel(frame);
    image->setObjectName(QStringLiteral("Image%1").arg(k));
    // The back's own name, the same in every language.
    image->setAccessibleName(CardWord(BackNames[k - 1]));
    image->setGeometry(QRect(ImageInFrame, QSize(CardWidth, CardHeight)));
    QPalette rim = image->palette(); // colour of the current choice's rim
    rim.setColor(QPalette::WindowText, QColor(255, 255, 0));
    image->setPalette(rim);
    return image;
}

} // namespace

TForm2::TForm2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TForm2>()) {
    ui->setupUi(this);
    setFixedSize(618, 428);
    move(206, 208);
    QIcon icon;
    icon.addPixmap(IconPicture(32));
    icon.addPixmap(IconPicture(16));
    setWindowIcon(icon);
}

TForm2::~TForm2() = default;

// The chooser is made at start-up but seldom opened; its frames, each styled through the main
// window's style sheets, are made when it is first shown.
void TForm2::setVisible(bool visible) {
    if (visible) {
        MakeFrames();
    }
    QDialog::setVisible(visible);
}

void TForm2::MakeFrames() {
    if (frames[0] != nullptr) {
        return;
    }
    // Our stand-in for the narrow bitmap font of the design is wider; a slightly condensed
    // face keeps the longest back names ("Bionic Explosion") whole in their 89-pixel frames.
    QFont captionFont = font();
    captionFont.setStretch(QFont::SemiCondensed);
    for (int k = 1; k <= BackCount; ++k) {
        const auto index = static_cast<std::size_t>(k - 1);
        frames[index] = MakeFrame(ui->GroupBox40, k, captionFont);
        images[index] = MakeImage(frames[index], k);
        frames[index]->installEventFilter(this);
        images[index]->installEventFilter(this);
    }
    MakeRoomForTexts(*this);
}

void TForm2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        BackClick(watched);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TForm2::FormActivate() {
    for (int k = 1; k <= BackCount; ++k) {
        images[static_cast<std::size_t>(k - 1)]->setPixmap(LoadCardBitmap(FirstBackNumber - 1 + k));
    }
    MarkBack(ChosenBack);
}

void TForm2::MarkBack(std::int32_t number) {
    markedBack = 0;
    for (int k = 1; k <= BackCount; ++k) {
        QLabel* image = images[static_cast<std::size_t>(k - 1)];
        // The marked back gets a yellow rim around its picture.
        const bool marked = FirstBackNumber - 1 + k == number;
        image->setFrameShape(marked ? QFrame::Box : QFrame::NoFrame);
        image->setLineWidth(marked ? 3 : 0);
        if (marked) {
            markedBack = number;
        }
    }
}

void TForm2::keyPressEvent(QKeyEvent* event) {
    // The arrows move the rim over the backs as they lie, six to a row; Enter or Space takes the
    // back under it. Nothing changes on screen until a key is pressed.
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
        step = -FramesPerRow;
        break;
    case Qt::Key_Down:
        step = FramesPerRow;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (markedBack != 0) {
            ChosenBack = markedBack;
            accept();
            return;
        }
        break;
    default:
        break;
    }
    if (step == 0 || images[0] == nullptr) {
        QDialog::keyPressEvent(event);
        return;
    }
    // Without a marked back the first key marks the first one.
    const int at = markedBack == 0 ? 1 : markedBack - FirstBackNumber + 1 + step;
    if (at < 1 || at > BackCount) {
        return;
    }
    MarkBack(FirstBackNumber - 1 + at);
    QAccessibleEvent moved(images[static_cast<std::size_t>(at - 1)], QAccessible::Focus);
    QAccessible::updateAccessibility(&moved);
}

void TForm2::BackClick(QObject* Sender) {
    for (int k = 1; k <= BackCount; ++k) {
        const auto index = static_cast<std::size_t>(k - 1);
        if (Sender == frames[index] || Sender == images[index]) {
            ChosenBack = FirstBackNumber - 1 + k;
            accept();
            return;
        }
    }
}
