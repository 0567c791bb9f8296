/*
 * Answers modal windows from a timer that keeps firing inside the event loop a modal window runs.
 * At each tick Answer takes the active modal window and chooses by object name first, then by
 * type, who deals with it. Actions and answers wait in queues and are used up from the front, so a
 * test must queue them before the window opens. What the boxes said gathers in boxes_ until a test
 * takes it.
 */
#include "tests/support/ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <utility>

namespace {

// The object names of the program's own modal windows.
const QLatin1String GameBoxName("MessageFrm");
const QLatin1String NewGameDialogName("StartGameFrm");

bool IsNamed(const QWidget* window, QLatin1String name) {
    return window != nullptr && window->objectName() == name;
}

} // namespace

void Click(const QWidget* window, const char* buttonName) {
    QTest::mouseClick(Child<QAbstractButton>(window, buttonName), Qt::LeftButton);
}

// Call this before the code that opens the window: the zero timer fires at the next pass of an
// event loop, which is then the modal one. If no modal window is up by then, the test fails and
// the action is dropped.
void WhenModal(std::function<void(QWidget*)> action) {
    QTimer::singleShot(0, qApp, [action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            ADD_FAILURE() << "no modal window is up";
            return;
        }
        action(modal);
    });
}

void PrintTo(const ShownBox& box, std::ostream* out) {
    *out << "(\"" << box.Caption.toStdString() << "\", \"" << box.Message.toStdString() << "\")";
}

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

ModalDriver::ModalDriver() {
    // An interval of 0 fires whenever the event loop has worked off its pending events.
    poll_.setInterval(0);
    connect(&poll_, &QTimer::timeout, this, &ModalDriver::Answer);
    poll_.start();
}

void ModalDriver::OnNewGameDialog(std::function<void(QWidget&)> action) {
    dialogActions_.push_back(std::move(action));
}

void ModalDriver::OnOtherDialog(std::function<void(QWidget&)> action) {
    otherActions_.push_back(std::move(action));
}

Boxes ModalDriver::TakeBoxes() {
    return std::exchange(boxes_, {});
}

std::vector<QString> ModalDriver::TakeCaptionColours() {
    return std::exchange(captionColours_, {});
}

QWidget* ModalDriver::OpenBox() {
    QWidget* modal = QApplication::activeModalWidget();
    return IsNamed(modal, GameBoxName) ? modal : nullptr;
}

void ModalDriver::Answer() {
    QWidget* modal = QApplication::activeModalWidget();
    // A window that is not visible yet is left for a later tick.
    if (paused_ || modal == nullptr || !modal->isVisible()) {
        return;
    }
    if (IsNamed(modal, GameBoxName)) {
        ReadGameBox(*modal);
    } else if (IsNamed(modal, NewGameDialogName)) {
        if (dialogActions_.empty()) {
            ADD_FAILURE() << "the new-game dialog opened with no action queued";
            // Returning without a press would record the same failure again at the next tick.
            Click(modal, "Button2");
            return;
        }
        // Taken off the queue before it runs, so that the action can itself queue one for the next
        // showing.
        auto action = std::move(dialogActions_.front());
        dialogActions_.pop_front();
        action(*modal);
    } else if (auto* standard = qobject_cast<QMessageBox*>(modal)) {
        AnswerStandardBox(*standard);
    } else if (!otherActions_.empty()) {
        auto action = std::move(otherActions_.front());
        otherActions_.pop_front();
        action(*modal);
    } else {
        ADD_FAILURE() << "unexpected modal window " << modal->objectName().toStdString();
        modal->close();
    }
}

void ModalDriver::ReadGameBox(QWidget& box) {
    // A box left open is met again at every tick but must be recorded once. lastRead_ is a
    // QPointer, which turns null when its box is destroyed, so a new box at the same address is
    // still read.
    if (leaveOpen_ && lastRead_ == &box) {
        return;
    }
    lastRead_ = &box;
    auto* caption = Child<QLabel>(&box, "CaptionLbl");
    // Polishing applies the style to the widgets, which can change the palette the caption colour
    // is read from below.
    box.ensurePolished();
    caption->ensurePolished();
    const ShownBox shown{caption->text(), Child<QLabel>(&box, "MsgLbl")->text()};
    boxes_.push_back(shown);
    captionColours_.push_back(caption->palette().color(caption->foregroundRole()).name());
    if (look_) {
        look_(shown);
    }
    // Both flags are tested after look_ has run, so a callback that calls Pause(true) keeps this
    // very box open.
    if (!leaveOpen_ && !paused_) {
        Click(&box, "Button1");
    }
}

// A queued action goes before everything else, then OK, and only a box without OK uses up an
// answer. An action that leaves the box open gets it recorded again at the next tick.
void ModalDriver::AnswerStandardBox(QMessageBox& box) {
    boxes_.push_back({box.windowTitle(), box.text()});
    if (!standardActions_.empty()) {
        auto action = std::move(standardActions_.front());
        standardActions_.pop_front();
        action(box);
        return;
    }
    QAbstractButton* button = box.button(QMessageBox::Ok);
    if (button == nullptr) {
        if (answers_.empty()) {
            ADD_FAILURE() << "a question with no answer queued: " << box.text().toStdString();
            // No stands in for the missing answer, so that front() below has an entry to read.
            answers_.push_back(QMessageBox::No);
        }
        // The answer must be one of the box's own buttons, as button() gives null for any other.
        button = box.button(answers_.front());
        answers_.pop_front();
    }
    QTest::mouseClick(button, Qt::LeftButton);
}
