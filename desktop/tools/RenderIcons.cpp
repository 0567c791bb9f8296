// Build tool: renders the application's SVG icon as PNG pictures for the icon theme, one a size,
// laid out as the theme's folders: <out>/<size>x<size>/apps/<name>.png.
//   jorvalen-render-icons ICON.svg OUT NAME SIZE...
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    // The icon's letter is drawn with the system's fonts, which need a GUI application; no
    // window is ever shown, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 5) {
        std::fprintf(stderr, "usage: jorvalen-render-icons ICON.svg OUT NAME SIZE...\n");
        return 2;
    }
    QSvgRenderer icon(arguments[1]);
    if (!icon.isValid()) {
        std::fprintf(stderr, "%s is not an SVG picture\n", qPrintable(arguments[1]));
        return 1;
    }
    for (const QString& text : arguments.mid(4)) {
        bool number = false;
        const int size = text.toInt(&number);
        if (!number || size < 1 || size > 1024) {
            std::fprintf(stderr, "%s is not a size from 1 to 1024\n", qPrintable(text));
            return 2;
        }
        QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        icon.render(&painter);
        painter.end();
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(arguments[2]).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(folder, arguments[3]);
        if (!QDir().mkpath(folder) || !picture.save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
