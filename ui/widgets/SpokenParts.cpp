/*
 * Names and roles given to widgets reach screen readers through Qt's accessibility layer. One
 * interface factory, installed on first need, picks a widget's role from its class name or from a
 * marker property set on it. The two speaking widgets carry their text as their accessible name
 * and send events when it should be heard.
 */
#include "ui/widgets/SpokenParts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>

namespace {

constexpr const char* PictureProperty = "jorvalenPicture";
constexpr const char* GroupProperty = "jorvalenGroup";

// Returning null leaves the object to Qt's other factories. A widget marked both ways becomes a
// picture, since that property is tested first.
QAccessibleInterface* SpokenPartInterface(const QString& className, QObject* object) {
    if (!object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("TNewsLine")) {
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    }
    if (className == QLatin1String("TSpokenNotice")) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    if (object->property(PictureProperty).toBool()) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    if (object->property(GroupProperty).toBool()) {
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    }
    return nullptr;
}

} // namespace

void SetSpokenName(QWidget& part, const QString& name) {
    if (part.accessibleName() != name) {
        part.setAccessibleName(name);
    }
}

void MarkAsPicture(QWidget& part) {
    // Qt keeps the interface it first creates for an object, so mark a part before assistive
    // technology asks about it.
    TNewsLine::InstallAccessibleRoles();
    part.setProperty(PictureProperty, true);
}

void MarkAsGroup(QWidget& part) {
    TNewsLine::InstallAccessibleRoles();
    part.setProperty(GroupProperty, true);
}

TNewsLine::TNewsLine(QWidget* parent) : QWidget(parent) {
    InstallAccessibleRoles();
    setObjectName(QStringLiteral("NewsLine"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TNewsLine::Tell(const QString& news) {
    if (accessibleName() == news) {
        // The name stays the same here, so the change event is sent by hand.
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
        return;
    }
    setAccessibleName(news);
}

void TNewsLine::InstallAccessibleRoles() {
    // The static initialiser runs once, so repeated calls add no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(SpokenPartInterface);
        return true;
    }();
    static_cast<void>(installed);
}

TSpokenNotice::TSpokenNotice(QWidget* parent) : QWidget(parent) {
    TNewsLine::InstallAccessibleRoles();
    setObjectName(QStringLiteral("SpokenNotice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TSpokenNotice::Say(const QString& text) {
    // Empty text reports nothing and leaves the previous name in place.
    if (text.isEmpty()) {
        return;
    }
    // Set before the event, so a reader reacting to it finds the new text.
    setAccessibleName(text);
    // Shown anew to assistive technology only: the widget stays as it is on the screen.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
