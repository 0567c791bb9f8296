#include "AppForms.h"

#include "AppErrorBox.h"
#include "BackSWin.h"
#include "CardBack.h"
#include "CardSWin.h"
#include "CardSelect.h"
#include "Mainwin.h"
#include "MsgForm.h"
#include "OptionsWin.h"
#include "StartWin.h"
#include "WindowPlacement.h"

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
    OptionsFrm = new TOptionsFrm(MainFrm);
    order << OptionsFrm->objectName();
    BackSelectFrm = new TBackSelectFrm(MainFrm);
    order << BackSelectFrm->objectName();
    CardSelectFrm = new TCardSelectFrm(MainFrm);
    order << CardSelectFrm->objectName();
    CardSFrm = new TCardSFrm(MainFrm);
    order << CardSFrm->objectName();
    Form2 = new TForm2(MainFrm);
    order << Form2->objectName();
    // Each window is handed the windows it opens once they all exist.
    MainFrm->UseDialogs(StartGameFrm, OptionsFrm);
    OptionsFrm->UseChoosers(BackSelectFrm, CardSelectFrm, Form2);
    CardSelectFrm->UsePicker(CardSFrm);
    // The options dialog and the background chooser open over the middle of the main window.
    KeepCentredOn(*OptionsFrm, *MainFrm);
    KeepCentredOn(*BackSelectFrm, *MainFrm);
    return order;
}

void DestroyForms() {
    delete MainFrm;
    MainFrm = nullptr;
    StartGameFrm = nullptr;
    MessageFrm = nullptr;
    OptionsFrm = nullptr;
    BackSelectFrm = nullptr;
    CardSelectFrm = nullptr;
    CardSFrm = nullptr;
    Form2 = nullptr;
}

void StartApplication() {
    // The title is the application's name, not its display name: the platform appends a display
    // name to every window's title, and each window is to show its own caption only.
    QCoreApplication::setApplicationName(QString::fromLatin1(AppTitle));
    CreateForms();
    // The saved choices show from the first moment; an unreadable file goes to the error box.
    RunCommand([] {
        MainFrm->ReadSoundOption();
        MainFrm->ApplySettings();
        MainFrm->ReadComputerSpeedOption();
        MainFrm->ReadOddsLineOption();
    });
    MainFrm->show();
}
