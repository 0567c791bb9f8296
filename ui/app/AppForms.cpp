#include "ui/app/AppForms.h"

#include "cards/windows/CardBack.h"
#include "cards/windows/CardSWin.h"
#include "cards/windows/CardSelect.h"
#include "platform/AppErrorBox.h"
#include "platform/TextRoom.h"
#include "settings/windows/BackSWin.h"
#include "settings/windows/OptionsWin.h"
#include "ui/app/SpokenWindows.h"
#include "ui/app/WindowPlacement.h"
#include "ui/dialogs/MsgForm.h"
#include "ui/dialogs/StartWin.h"
#include "ui/mainwindow/Mainwin.h"

#include <QApplication>
#include <QFont>

#include <initializer_list>

void InstallFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Lucida Handwriting"),
                               {QStringLiteral("Dancing Script"), QStringLiteral("DejaVu Serif")});
}

namespace {

// Every new control asks to be polished once the event loop runs. A dialog's controls need it
// only when the dialog is first opened (showing polishes it), not before the main window's
// first paint: its requests are withdrawn.
void PolishWhenFirstShown(QWidget& dialog) {
    QCoreApplication::removePostedEvents(&dialog, QEvent::PolishRequest);
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        QCoreApplication::removePostedEvents(control, QEvent::PolishRequest);
    }
}

} // namespace

QStringList CreateForms() {
    InstallFontSubstitutes();
    QStringList order;
    // The main window comes first: its creation opens the card picture library.
    MainFrm = new TMainFrm;
    order << MainFrm->objectName();
    // Polished before the dialogs become its children: showing it then polishes its own controls
    // only, as polishing a window takes every child window along.
    MainFrm->ensurePolished();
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
    NameDialogParts(*StartGameFrm, *OptionsFrm, *CardSelectFrm, *CardSFrm);
    // The options dialog and the background chooser open over the middle of the main window.
    KeepCentredOn(*OptionsFrm, *MainFrm);
    KeepCentredOn(*BackSelectFrm, *MainFrm);
    for (QWidget* dialog : std::initializer_list<QWidget*>{
             StartGameFrm, MessageFrm, OptionsFrm, BackSelectFrm, CardSelectFrm, CardSFrm, Form2}) {
        PolishWhenFirstShown(*dialog);
        MakeRoomForTexts(*dialog);
    }
    MakeRoomForTexts(*MainFrm);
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
        MainFrm->ReadNewGameOption();
        MainFrm->ReadLanguageOption();
    });
    MainFrm->show();
}
