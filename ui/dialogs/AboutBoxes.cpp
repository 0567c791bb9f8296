#include "AboutBoxes.h"

#include "Mostrels.h"

#include <QMessageBox>

#ifndef JORVALEN_VERSION
#error "JORVALEN_VERSION is set by the build from the project version"
#endif

namespace {

const QString licence =
    QStringLiteral("<p>The program and the card pictures are released under the MIT License, "
                   "copyright &copy; The Jorvalen developers.</p>");

void ShowAbout(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::RichText);
    box.exec();
}

} // namespace

QString AboutJorvalenText() {
    return QStringLiteral("<h3>Jorvalen</h3>"
                          "<p>Version %1</p>"
                          "<p>A score-keeping card game for two to four players at one "
                          "computer.</p>")
               .arg(QStringLiteral(JORVALEN_VERSION)) +
           licence;
}

QString AboutMostrelText() {
    const int version = CardLibInterfaceVersion();
    const QString state = version > 0
                              ? QStringLiteral("Interface version %1").arg(version)
                              : QStringLiteral("The library is not loaded: the cards stay empty.");
    return QStringLiteral("<h3>Mostrel</h3>"
                          "<p>The card picture library \"Mostrel.dll\".</p>"
                          "<p>%1</p>"
                          "<p>It holds the 52 cards and the card backs, all drawn by our own "
                          "code when the game is built.</p>")
               .arg(state) +
           licence;
}

void ShowAboutJorvalen(QWidget* parent) {
    ShowAbout(parent, QStringLiteral("About Jorvalen"), AboutJorvalenText());
}

void ShowAboutMostrel(QWidget* parent) {
    ShowAbout(parent, QStringLiteral("About Mostrel"), AboutMostrelText());
}
