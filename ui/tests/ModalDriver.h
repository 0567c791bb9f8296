// Test helper: answers the modal windows the program opens, as a user would. Every message box
// is read and closed through its own OK; the new-game dialog runs the action the test queued.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>
#include <ostream>
#include <vector>

class TStartGameFrm;

/// One box as the user saw it.
struct ShownBox {
    QString Caption;
    QString Message;
    bool operator==(const ShownBox&) const = default;
};
void PrintTo(const ShownBox& box, std::ostream* out);
void PrintTo(const QString& text, std::ostream* out);

using Boxes = std::vector<ShownBox>;

class ModalDriver : public QObject {
public:
    ModalDriver();

    /// What to do in the next showing of the new-game dialog; it must close the dialog.
    void OnNewGameDialog(std::function<void(TStartGameFrm&)> action);
    /// What to do in the next showing of any other dialog; it must close the dialog.
    void OnOtherDialog(std::function<void(QWidget&)> action);
    /// The answer to the next question box (one without OK), which is read like any box.
    void OnQuestion(QMessageBox::StandardButton answer) { answers_.push_back(answer); }
    /// Runs at every message box, before it is closed (to look at the main window then).
    void OnEveryBox(std::function<void(const ShownBox&)> look) { look_ = std::move(look); }
    /// While on, message boxes are read but left open, to see them close by themselves.
    void LeaveBoxesOpen(bool on) { leaveOpen_ = on; }
    /// The message box open now, if any.
    static QWidget* OpenBox();

    /// The boxes closed since the last call, in the order they were shown.
    Boxes TakeBoxes();
    /// Colours of the captions of those boxes' text, in the same order.
    std::vector<QString> TakeCaptionColours();

private:
    void Answer();

    QTimer poll_;
    std::deque<std::function<void(TStartGameFrm&)>> dialogActions_;
    std::deque<std::function<void(QWidget&)>> otherActions_;
    std::deque<QMessageBox::StandardButton> answers_;
    std::function<void(const ShownBox&)> look_;
    bool leaveOpen_ = false;
    QPointer<QWidget> lastRead_;
    Boxes boxes_;
    std::vector<QString> captionColours_;
};
