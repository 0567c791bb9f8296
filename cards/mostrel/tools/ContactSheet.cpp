// Renders all 71 pictures of a built card picture library onto one PNG, through the same access
// unit the program uses. Usage: mostrel_contact_sheet <library path> <output.png>
// Run with QT_SCALE_FACTOR=2 to see the double-size pictures.
#include "cards/CardNumbers.h"
#include "cards/Mostrels.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

constexpr int columns = 13, cellWidth = 80, cellHeight = 114, margin = 8;

// Card 52 gives face 51 % 13 = 12 and suit 51 / 13 = 3, hence "52 King S". Backs index their own
// name table from zero.
QString Caption(int number) {
    if (number == 0) {
        return QStringLiteral("0 blank");
    }
    if (number <= LastCardNumber) {
        return QStringLiteral("%1 %2 %3")
            .arg(number)
            .arg(QString::fromLatin1(FaceNames[(number - 1) % 13]))
            .arg(QString::fromLatin1(SuitNames[(number - 1) / 13]).left(1));
    }
    return QStringLiteral("%1 %2").arg(number).arg(
        QString::fromLatin1(BackNames[number - FirstBackNumber]));
}

// Cards fill four rows of thirteen; then the backs, then the blank face.
QPoint Cell(int number) {
    // The blank face takes the index after the last back: 70 lands in column 5 of row 5, both
    // counted from zero.
    const int index = number == 0 ? LastBackNumber : number - 1;
    return QPoint(margin + (index % columns) * cellWidth, margin + (index / columns) * cellHeight);
}

} // namespace

// Exits with 2 for wrong usage, and with 1 when the library cannot be opened, the sheet cannot be
// written or a picture is missing.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: mostrel_contact_sheet <library path> <output.png>\n");
        return 2;
    }
    if (!OpenCardLib(argv[1])) {
        std::fprintf(stderr, "cannot open %s as a card picture library\n", argv[1]);
        return 1;
    }
    const qreal ratio = app.devicePixelRatio();
    // 71 pictures in thirteen columns need six rows, which makes 1056 x 700 logical units.
    const QSize size(2 * margin + columns * cellWidth, 2 * margin + 6 * cellHeight);
    QImage sheet(size * ratio, QImage::Format_RGB32);
    // With the ratio set, the image has more pixels while the layout below keeps its logical
    // coordinates.
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(QColor(0x0f, 0x5c, 0x3a));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(9);
    painter.setFont(font);
    painter.setPen(Qt::white);
    int missing = 0;
    for (int number = 0; number <= LastBackNumber; ++number) {
        const QPoint cell = Cell(number);
        const QPixmap picture = LoadCardBitmap(number);
        // A missing picture is only counted, so the sheet is still written with a gap that shows
        // which one it is.
        missing += picture.isNull() ? 1 : 0;
        painter.drawPixmap(cell + QPoint(4, 2), picture);
        painter.drawText(
            QRect(cell.x(), cell.y() + 99, cellWidth, 12), Qt::AlignHCenter,
            painter.fontMetrics().elidedText(Caption(number), Qt::ElideRight, cellWidth - 2));
    }
    // The painter must let go of the image before it is saved.
    painter.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return missing == 0 ? 0 : 1;
}
