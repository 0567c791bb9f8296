// Test helpers for modal windows: an action queued with WhenModal runs inside the next modal
// loop, on the window that loop shows, so that it can press that window's own buttons.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

inline void WhenModal(std::function<void(QWidget*)> action) {
    QTimer::singleShot(0, qApp, [action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            ADD_FAILURE() << "no modal window is up";
            return;
        }
        action(modal);
    });
}

template <class T> T* Child(const QWidget* window, const char* name) {
    T* child = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

/// A left click on the named button of a window, as the user would make it.
inline void Click(const QWidget* window, const char* buttonName) {
    QTest::mouseClick(Child<QAbstractButton>(window, buttonName), Qt::LeftButton);
}
