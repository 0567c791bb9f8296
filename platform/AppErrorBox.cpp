#include "platform/AppErrorBox.h"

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
    } catch (const std::exception& error) {
        ShowAppError(QString::fromUtf8(error.what()));
    }
}
