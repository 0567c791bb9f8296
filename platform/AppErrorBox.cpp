#include "platform/AppErrorBox.h"

#include "platform/ini/EFileError.h"
#include "platform/words/FileWords.h"

#include <QApplication>
#include <QMessageBox>

QString AppCaption() {
    // The title is marked for translation where it is defined (ui/app/AppForms.h).
    return QCoreApplication::translate("AppTitle",
                                       QCoreApplication::applicationName().toUtf8().constData());
}

void ShowAppError(const QString& message) {
    QWidget* owner = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, AppCaption(), message, QMessageBox::Ok, owner);
    box.exec();
}

void RunCommand(const std::function<void()>& command) {
    try {
        command();
    } catch (const EFileError& error) {
        ShowAppError(FileFaultText(error.Fault()));
    } catch (const std::exception& error) {
        // A fault of the program itself: no sentence of ours, the library's own words.
        ShowAppError(QString::fromUtf8(error.what()));
    }
}
