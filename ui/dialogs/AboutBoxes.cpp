/*
 * Shows the two About boxes, each joining a title and a text from the text module with a version:
 * the program's, fixed by the build, or the card library's, asked for at run time.
 */
#include "ui/dialogs/AboutBoxes.h"

#include "cards/Mostrels.h"
#include "ui/text/AppText.h"

#include <QMessageBox>

#ifndef JORVALEN_VERSION
#error "JORVALEN_VERSION is set by the build from the project version"
#endif

namespace {

// Returns only once the player has closed the box.
void ShowAbout(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::RichText);
    box.exec();
}

} // namespace

QString AboutJorvalenText() {
    return AboutJorvalenText(QStringLiteral(JORVALEN_VERSION));
}

QString AboutMostrelText() {
    return AboutMostrelText(CardLibInterfaceVersion());
}

void ShowAboutJorvalen(QWidget* parent) {
    ShowAbout(parent, AboutJorvalenTitle(), AboutJorvalenText());
}

void ShowAboutMostrel(QWidget* parent) {
    ShowAbout(parent, AboutMostrelTitle(), AboutMostrelText());
}
