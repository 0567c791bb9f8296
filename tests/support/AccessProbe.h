// Looking at the windows as assistive technology does, for the GUI suites: the tree of a window's
// accessible parts through Qt's accessibility interfaces, and the change events its parts send.
#pragma once

#include <QAccessible>
#include <QString>
#include <QStringList>

#include <vector>

class QObject;
class QWidget;

/// The interface of a widget as a screen reader gets it; never null for a widget.
QAccessibleInterface* Spoken(QObject* part);

/// Every part of `window` a player can see that shows something and has no name, each as
/// "objectName (role)"; empty when every one is named. Pure containers (panes, frames, groups
/// without a caption) and cells that show nothing need no name.
QStringList UnnamedParts(QWidget* window);

/// The names of the shown parts of `window` that have `role`, in the tree's order.
QStringList NamesOfRole(QWidget* window, QAccessible::Role role);

/// One event a part sent to assistive technology, with the part's name when it was sent.
struct HeardEvent {
    QString Part;
    QAccessible::Event Type;
    QString Name;
};

/// Hears every accessibility event of the program while it lives (one at a time).
class AccessEvents {
public:
    AccessEvents();
    ~AccessEvents();
    AccessEvents(const AccessEvents&) = delete;
    AccessEvents& operator=(const AccessEvents&) = delete;

    /// The names `part` (an object name) announced through name changes since the last take of
    /// its names, in order.
    QStringList TakeNames(const QString& part);
    /// Every event heard since the last call.
    std::vector<HeardEvent> Take();

private:
    static void Hear(QAccessibleEvent* event);
    std::vector<HeardEvent> heard_;
};
