// Driving the program's modal windows as a user would, for the test suites and the screenshot
// tool alike: controls are found by their object names, buttons get real clicks, and every
// message box is read and then closed through its own OK.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <ostream>
#include <vector>

class QWidget;

/// The named child (widget or action) of a window; a test failure when the window has none.
template <class T> T* Child(const QObject* window, const char* name) {
    T* child = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

/// A left click on the named button of a window, as the user would make it.
void Click(const QWidget* window, const char* buttonName);

/// Runs the action inside the next modal loop, on the window that loop shows, so that it can
/// press that window's own buttons.
void WhenModal(std::function<void(QWidget*)> action);

/// One box as the user saw it.
struct ShownBox {
    QString Caption;
    QString Message;
    bool operator==(const ShownBox&) const = default;
};
void PrintTo(const ShownBox& box, std::ostream* out);
void PrintTo(const QString& text, std::ostream* out);

using Boxes = std::vector<ShownBox>;

/// Answers the modal windows the program opens, as they come: every game message box is read
/// and closed through its own OK, the new-game dialog runs the action queued for it.
class ModalDriver : public QObject {
public:
    ModalDriver();

    /// What to do in the next showing of the new-game dialog; it must close the dialog.
    void OnNewGameDialog(std::function<void(QWidget&)> action);
    /// What to do in the next showing of any other dialog; it must close the dialog.
    void OnOtherDialog(std::function<void(QWidget&)> action);
    /// The answer to the next question box (one without OK), which is read like any box.
    void OnQuestion(QMessageBox::StandardButton answer) { answers_.push_back(answer); }
    /// What to do in the next standard box in place of its OK or an answer (to press a button of
    /// its own); the box is read like any box first, and the action must close it.
    void OnStandardBox(std::function<void(QMessageBox&)> action) {
        standardActions_.push_back(std::move(action));
    }
    /// Runs at every message box, before it is closed (to look at the main window then).
    void OnEveryBox(std::function<void(const ShownBox&)> look) { look_ = std::move(look); }
    /// While on, message boxes are read but left open, to see them close by themselves.
    void LeaveBoxesOpen(bool on) { leaveOpen_ = on; }
    /// While on, no modal window is touched at all (to look at one that stays open).
    void Pause(bool on) { paused_ = on; }
    /// The game's message box open now, if any.
    static QWidget* OpenBox();

    /// The boxes closed since the last call, in the order they were shown.
    Boxes TakeBoxes();
    /// Colours of the captions of those boxes' text, in the same order.
    std::vector<QString> TakeCaptionColours();

private:
    void Answer();
    void ReadGameBox(QWidget& box);
    void AnswerStandardBox(QMessageBox& box);

    QTimer poll_;
    std::deque<std::function<void(QWidget&)>> dialogActions_;
    std::deque<std::function<void(QWidget&)>> otherActions_;
    std::deque<QMessageBox::StandardButton> answers_;
    std::deque<std::function<void(QMessageBox&)>> standardActions_;
    std::function<void(const ShownBox&)> look_;
    bool leaveOpen_ = false;
    bool paused_ = false;
    QPointer<QWidget> lastRead_;
    Boxes boxes_;
    std::vector<QString> captionColours_;
};
