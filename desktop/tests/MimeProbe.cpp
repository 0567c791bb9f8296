// Prints the file type the desktop's database gives each file, by its name and its contents, as
// a file manager asks for it: one "<file> <type>" line a file.
#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeDatabase>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QMimeDatabase types;
    for (const QString& file : QCoreApplication::arguments().mid(1)) {
        std::printf("%s %s\n", qPrintable(QFileInfo(file).fileName()),
                    qPrintable(types.mimeTypeForFile(file).name()));
    }
    return 0;
}
