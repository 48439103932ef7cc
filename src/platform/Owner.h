#pragma once

// The owner of a component frees it. That is its QObject parent, except for a widget that is shown inside something
// other than its owner, or in a window of its own: such a widget is given its owner here. For one thread at a time.

#include <QObject>

namespace korvale {

// From now on `owner` deletes the component, unless its parent does so first. The parent is left as it is.
// With a null owner the component has none, whatever its parent.
void SetOwner(QObject* component, QObject* owner);

// The owner given to SetOwner, else the parent.
QObject* OwnerOf(const QObject* component);

// Whether SetOwner chose the component's owner, rather than its parent standing in.
bool HasGivenOwner(const QObject* component);

// The components whose OwnerOf is `owner`, in the order in which it gained them.
QObjectList ComponentsOf(const QObject* owner);

// The one of them with this objectName, ignoring case, or null.
QObject* FindComponent(const QObject* owner, QStringView name);

} // namespace korvale
