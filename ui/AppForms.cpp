#include "AppForms.h"

#include "Mainwin.h"
#include "MsgForm.h"
#include "StartWin.h"

#include <QApplication>
#include <QFont>

void InstallFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Lucida Handwriting"),
                               {QStringLiteral("Dancing Script"), QStringLiteral("DejaVu Serif")});
}

QStringList CreateForms() {
    InstallFontSubstitutes();
    QStringList order;
    // The main window comes first: its creation opens the card picture library.
    MainFrm = new TMainFrm;
    order << MainFrm->objectName();
    // The dialogs belong to the main window and go with it.
    StartGameFrm = new TStartGameFrm(MainFrm);
    order << StartGameFrm->objectName();
    MessageFrm = new TMessageFrm(MainFrm);
    order << MessageFrm->objectName();
    // Later dialogs join here, in this order: OptionsFrm, BackSelectFrm, CardSelectFrm,
    // CardSFrm, Form2.
    return order;
}

void DestroyForms() {
    delete MainFrm;
    MainFrm = nullptr;
    StartGameFrm = nullptr;
    MessageFrm = nullptr;
}

void StartApplication() {
    QGuiApplication::setApplicationDisplayName(QString::fromLatin1(AppTitle));
    CreateForms();
    MainFrm->show();
}
