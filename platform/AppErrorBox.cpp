#include "platform/AppErrorBox.h"

#include "platform/ini/EFileError.h"
#include "ui/text/FileWords.h"

#include <QApplication>
#include <QMessageBox>

void ShowAppError(const QString& message) {
    QWidget* owner = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
                    QMessageBox::Ok, owner);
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
