// How the player picks a game file: the platform's save and open dialogs, starting in the
// documents folder and then wherever the last game file was. Replaceable, so that the window's
// commands run without a dialog.
#pragma once

#include <QString>

#include <memory>

class QWidget;

class IGameFileChooser {
public:
    virtual ~IGameFileChooser() = default;
    /// The file to save a game in, or an empty text when the player cancels.
    virtual QString SaveName(QWidget* parent) = 0;
    /// The game file to load, or an empty text when the player cancels.
    virtual QString OpenName(QWidget* parent) = 0;
};

/// Asks with the platform's file dialogs.
std::unique_ptr<IGameFileChooser> MakeDialogFileChooser();
