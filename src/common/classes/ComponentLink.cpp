#include "common/classes/ComponentLink.h"

namespace korvale {

TComponentLink::TComponentLink(QObject* owner)
    : QObject(owner)
{
}

void TComponentLink::SetComponent(QObject* component)
{
    disconnect(FFreeNotification);
    FComponentRef = component;
    // The signal comes before a widget frees its children; a QPointer is cleared only afterwards.
    if (component)
        FFreeNotification = connect(component, &QObject::destroyed, this, &TComponentLink::Notification);
}

void TComponentLink::Notification()
{
    FComponentRef = nullptr;
}

} // namespace korvale
