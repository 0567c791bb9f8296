/*
 * Builds a menu of exclusive, checkable items, each carrying its language code as data, with an
 * empty code for the system's language. Choosing an item writes its code to the settings; showing
 * a stored choice compares that code with each item's data.
 */
#include "ui/mainwindow/LanguageMenu.h"

#include "platform/AppErrorBox.h"
#include "settings/LanguageChoice.h"
#include "ui/app/AppLanguage.h"
#include "ui/text/AppText.h"

#include <QActionGroup>
#include <QMenu>

namespace {

QAction* AddChoice(QMenu& menu, QActionGroup& group, const QString& text, const char* code) {
    QAction* action = menu.addAction(text);
    action->setObjectName(
        QStringLiteral("Language_%1").arg(QLatin1String(*code ? code : "System")));
    action->setData(QString::fromLatin1(code));
    action->setCheckable(true);
    group.addAction(action);
    const std::string choice = code;
    // Connected to triggered, which setChecked does not emit, so showing a stored choice never
    // writes it back.
    QObject::connect(action, &QAction::triggered, &menu,
                     [choice] { RunCommand([&choice] { WriteLanguageChoice(choice); }); });
    return action;
}

} // namespace

QMenu* AddLanguageMenu(QMenu& options) {
    QMenu* menu = options.addMenu(LanguageMenuTitle());
    menu->setObjectName(QStringLiteral("Language1"));
    auto* group = new QActionGroup(menu);
    AddChoice(*menu, *group, SystemLanguageText(), "");
    menu->addSeparator();
    for (const TLanguage& language : Languages) {
        AddChoice(*menu, *group, QString::fromUtf8(language.OwnName), language.Code);
    }
    menu->addSeparator();
    QAction* note = menu->addAction(LanguageNoteText());
    note->setObjectName(QStringLiteral("LanguageNote"));
    note->setEnabled(false);
    // The empty choice matches the system item, so one item is checked before any setting is
    // shown.
    ShowLanguageChoice(*menu, {});
    return menu;
}

void ShowLanguageChoice(QMenu& menu, const std::string& choice) {
    const QString code = QString::fromStdString(choice);
    bool known = false;
    for (QAction* action : menu.actions()) {
        // The separators and the note carry no data, which reads as empty text and would match the
        // system's code, so they are passed over.
        if (action->isCheckable()) {
            const bool chosen = action->data().toString() == code;
            action->setChecked(chosen);
            known = known || chosen;
        }
    }
    if (!known) {
        // A language the program no longer has is spoken as the system's.
        menu.findChild<QAction*>(QStringLiteral("Language_System"))->setChecked(true);
    }
}
