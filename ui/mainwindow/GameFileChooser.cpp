/*
 * Asks for a game file through one dialog routine that saving and loading share, differing in
 * title, accept mode and the name offered. The chooser remembers the folder of the last accepted
 * file, so a save and a later load through the same object start in the same place.
 */
#include "ui/mainwindow/GameFileChooser.h"

#include "savegame/GameFile.h"
#include "ui/text/AppText.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

class TDialogFileChooser : public IGameFileChooser {
public:
    QString SaveName(QWidget* parent) override {
        return Ask(parent, SaveGameTitle(), QFileDialog::AcceptSave);
    }
    QString OpenName(QWidget* parent) override {
        return Ask(parent, LoadGameTitle(), QFileDialog::AcceptOpen);
    }

private:
    QString Ask(QWidget* parent, const QString& title, QFileDialog::AcceptMode mode) {
        // Looked up once, at the first question. A documents location that is empty or no existing
        // directory gives way to the home folder.
        if (folder_.isEmpty()) {
            folder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            if (!QFileInfo(folder_).isDir()) {
                folder_ = QDir::homePath();
            }
        }
        const QString suffix = QString::fromLatin1(GameFileSuffix);
        QFileDialog dialog(parent, title, folder_, GameFileFilter(suffix));
        dialog.setAcceptMode(mode);
        dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                           : QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(suffix);
        if (mode == QFileDialog::AcceptSave) {
            dialog.selectFile(DefaultGameFileName() + u'.' + suffix);
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return QString();
        }
        const QString chosen = dialog.selectedFiles().constFirst();
        // Reached only with an accepted file, so cancelling leaves the starting folder as it was.
        folder_ = QFileInfo(chosen).absolutePath();
        return chosen;
    }

    QString folder_;
};

} // namespace

std::unique_ptr<IGameFileChooser> MakeDialogFileChooser() {
    return std::make_unique<TDialogFileChooser>();
}
