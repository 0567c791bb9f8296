/*
 * Polls for the active modal window and deals with it from inside that window's own event loop, so
 * a test can trigger something that blocks in a modal dialog and still get control back. Tests
 * queue actions and answers beforehand; the poll uses them first in, first out and records the
 * text of message boxes, and the Take methods hand those records over and empty them. A dialog
 * nobody prepared for is reported as a failure and then dismissed, so the suite does not hang on
 * it.
 */
#include "ModalDriver.h"
#include "ModalActions.h"

#include "MsgForm.h"
#include "StartWin.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <utility>

#include <gtest/gtest.h>

void PrintTo(const ShownBox& box, std::ostream* out) {
    *out << "(\"" << box.Caption.toStdString() << "\", \"" << box.Message.toStdString() << "\")";
}

// QString has iterators, so without this overload GoogleTest would print it as a list of
// characters.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

ModalDriver::ModalDriver() {
    // Zero makes the timer fire whenever an event loop has no other events waiting, nested modal
    // loops included.
    poll_.setInterval(0);
    connect(&poll_, &QTimer::timeout, this, &ModalDriver::Answer);
    poll_.start();
}

void ModalDriver::OnNewGameDialog(std::function<void(TStartGameFrm&)> action) {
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
    return qobject_cast<TMessageFrm*>(QApplication::activeModalWidget());
}

void ModalDriver::Answer() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
    if (auto* box = qobject_cast<TMessageFrm*>(modal)) {
        // The poll meets a box left open again and again; this keeps it from being recorded more
        // than once.
        if (leaveOpen_ && lastRead_ == box) {
            return;
        }
        lastRead_ = box;
        box->ensurePolished();
        Child<QLabel>(box, "CaptionLbl")->ensurePolished();
        const ShownBox shown{Child<QLabel>(box, "CaptionLbl")->text(),
                             Child<QLabel>(box, "MsgLbl")->text()};
        boxes_.push_back(shown);
        captionColours_.push_back(Child<QLabel>(box, "CaptionLbl")
                                      ->palette()
                                      .color(Child<QLabel>(box, "CaptionLbl")->foregroundRole())
                                      .name());
        if (look_) {
            look_(shown);
        }
        if (!leaveOpen_) {
            QTest::mouseClick(Child<QPushButton>(box, "Button1"), Qt::LeftButton);
        }
    } else if (auto* dialog = qobject_cast<TStartGameFrm*>(modal)) {
        if (dialogActions_.empty()) {
            ADD_FAILURE() << "the new-game dialog opened with no action queued";
            QTest::mouseClick(Child<QPushButton>(dialog, "Button2"), Qt::LeftButton);
            return;
        }
        // Taken off the queue before it runs, so an action may itself queue further ones.
        auto action = std::move(dialogActions_.front());
        dialogActions_.pop_front();
        action(*dialog);
    } else if (auto* standard = qobject_cast<QMessageBox*>(modal)) {
        boxes_.push_back({standard->windowTitle(), standard->text()});
        QAbstractButton* button = standard->button(QMessageBox::Ok);
        if (button == nullptr) {
            if (answers_.empty()) {
                ADD_FAILURE() << "a question with no answer queued: "
                              << standard->text().toStdString();
                // Puts in an answer, so that the front and pop below have an element to work on.
                answers_.push_back(QMessageBox::No);
            }
            button = standard->button(answers_.front());
            answers_.pop_front();
        }
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (!otherActions_.empty()) {
        auto action = std::move(otherActions_.front());
        otherActions_.pop_front();
        action(*modal);
    } else {
        ADD_FAILURE() << "unexpected modal window " << modal->objectName().toStdString();
        modal->close();
    }
}
