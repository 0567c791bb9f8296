#include "CardBack.h"
#include "ui_CardBack.h"

#include "Mostrels.h"

#include <QEvent>
#include <QGroupBox>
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

    // Our stand-in for the narrow bitmap font of the design is wider; a slightly condensed
    // face keeps the longest back names ("Bionic Explosion") whole in their 89-pixel frames.
    QFont captionFont = font();
    captionFont.setStretch(QFont::SemiCondensed);
    for (int k = 1; k <= BackCount; ++k) {
        const auto index = static_cast<std::size_t>(k - 1);
        frames[index] = findChild<QGroupBox*>(QStringLiteral("GroupBox%1").arg(k));
        frames[index]->setFont(captionFont);
        images[index] = findChild<QLabel*>(QStringLiteral("Image%1").arg(k));
        frames[index]->installEventFilter(this);
        images[index]->installEventFilter(this);
        QPalette rim = images[index]->palette(); // colour of the current choice's rim
        rim.setColor(QPalette::WindowText, QColor(255, 255, 0));
        images[index]->setPalette(rim);
    }
}

TForm2::~TForm2() = default;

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
    markedBack = 0;
    for (int k = 1; k <= BackCount; ++k) {
        const auto index = static_cast<std::size_t>(k - 1);
        const std::int32_t number = FirstBackNumber - 1 + k;
        QLabel* image = images[index];
        image->setPixmap(LoadCardBitmap(number));
        // The current choice gets a yellow rim around its picture.
        const bool current = number == ChosenBack;
        image->setFrameShape(current ? QFrame::Box : QFrame::NoFrame);
        image->setLineWidth(current ? 3 : 0);
        if (current) {
            markedBack = number;
        }
    }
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
