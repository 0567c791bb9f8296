/*
 * Walks a window's tree of accessible parts, either to list those that lack a name or to gather
 * the names of one role, and records the accessibility events Qt sends. Both queries share one
 * recursive walk and differ only in the look they pass to it. Events come in through a static
 * handler that finds its recorder through the pointer Listening. The constructor sets that pointer
 * and the destructor clears it, so a second recorder alive at the same time would take over the
 * first one's events.
 */
#include "tests/support/AccessProbe.h"

#include <QWidget>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <utility>

namespace {

AccessEvents* Listening = nullptr;

void SetPlatformListening(bool on) {
    if (QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        platform->setActive(on);
    }
}

bool PureContainer(QAccessibleInterface* part) {
    switch (part->role()) {
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::Border:
    case QAccessible::LayeredPane:
    case QAccessible::Separator:
        return true;
    case QAccessible::Grouping:
        // A group box with a caption is named by it; a bare frame only holds its parts.
        return part->text(QAccessible::Name).isEmpty() && part->childCount() > 0;
    default:
        return false;
    }
}

// A cell with a value but no name is not empty here, so UnnamedParts still reports it.
bool EmptyCell(QAccessibleInterface* part) {
    switch (part->role()) {
    case QAccessible::Cell:
    case QAccessible::ColumnHeader:
    case QAccessible::RowHeader:
    case QAccessible::ListItem:
        return part->text(QAccessible::Name).isEmpty() && part->text(QAccessible::Value).isEmpty();
    default:
        return false;
    }
}

// The object name comes first, then the class name. A push button named OkBtn gives "OkBtn (role
// 0x2b)", the role being in hexadecimal.
QString Describe(QAccessibleInterface* part) {
    const QObject* object = part->object();
    QString name = object != nullptr ? object->objectName() : QString();
    if (name.isEmpty() && object != nullptr) {
        name = QString::fromLatin1(object->metaObject()->className());
    }
    // A part without a QObject of its own, such as an item of a view, is told by its parent's
    // object name.
    if (object == nullptr && part->parent() != nullptr && part->parent()->object() != nullptr) {
        name = part->parent()->object()->objectName() + QStringLiteral("/item");
    }
    return QStringLiteral("%1 (role 0x%2)").arg(name).arg(part->role(), 0, 16);
}

// Parents are looked at before their children. An invisible part ends the descent, so nothing
// below it is visited either.
template <class Look> void Walk(QAccessibleInterface* part, const Look& look) {
    if (part == nullptr || part->state().invisible) {
        return;
    }
    look(part);
    for (int k = 0; k < part->childCount(); ++k) {
        Walk(part->child(k), look);
    }
}

} // namespace

QAccessibleInterface* Spoken(QObject* part) {
    return QAccessible::queryAccessibleInterface(part);
}

QStringList UnnamedParts(QWidget* window) {
    QStringList unnamed;
    Walk(Spoken(window), [&](QAccessibleInterface* part) {
        if (!PureContainer(part) && !EmptyCell(part) &&
            part->text(QAccessible::Name).trimmed().isEmpty()) {
            unnamed << Describe(part);
        }
    });
    return unnamed;
}

QStringList NamesOfRole(QWidget* window, QAccessible::Role role) {
    QStringList names;
    Walk(Spoken(window), [&](QAccessibleInterface* part) {
        if (part->role() == role) {
            names << part->text(QAccessible::Name);
        }
    });
    return names;
}

AccessEvents::AccessEvents() {
    Listening = this;
    // Qt reports changes only while its platform layer says a screen reader listens; the
    // offscreen platform has none, so the probe plays one.
    SetPlatformListening(true);
    QAccessible::installUpdateHandler(&AccessEvents::Hear);
}

// The handler goes first, so that Qt no longer calls Hear by the time Listening is cleared.
AccessEvents::~AccessEvents() {
    QAccessible::installUpdateHandler(nullptr);
    SetPlatformListening(false);
    Listening = nullptr;
}

void AccessEvents::Hear(QAccessibleEvent* event) {
    if (Listening == nullptr || event->object() == nullptr) {
        return;
    }
    // The name is read now, because the part may be renamed or gone by the time a test takes the
    // event.
    QString name;
    if (QAccessibleInterface* part = event->accessibleInterface()) {
        name = part->text(QAccessible::Name);
    }
    Listening->heard_.push_back({event->object()->objectName(), event->type(), name});
}

// Splits heard_ in two: the matching name changes are returned, the rest stay in their order for
// later calls. After name changes of A and B and a focus event of A, taking A returns one name and
// leaves two events.
QStringList AccessEvents::TakeNames(const QString& part) {
    QStringList names;
    std::vector<HeardEvent> rest;
    for (HeardEvent& event : heard_) {
        if (event.Part == part && event.Type == QAccessible::NameChanged) {
            names << event.Name;
        } else {
            rest.push_back(std::move(event));
        }
    }
    heard_ = std::move(rest);
    return names;
}

std::vector<HeardEvent> AccessEvents::Take() {
    return std::exchange(heard_, {});
}
