#include "platform/AppErrorBox.h"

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
    } catch (const std::exception& error) {
        ShowAppError(QString::fromUtf8(error.what()));
    }
}
