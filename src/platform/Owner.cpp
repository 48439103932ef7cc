#include "platform/Owner.h"

#include "platform/Text.h"

#include <QVariant>

#include <utility>

namespace korvale {

namespace {

// On a component given to SetOwner: its link, or a null pointer when it has no owner.
constexpr const char* LinkProperty = "_korvale_ownerLink";

// Stands among the owner's children in the component's place, and takes the component with it.
class TOwnerLink : public QObject {
public:
    TOwnerLink(QObject* component, QObject* owner)
        : QObject(owner)
        , FComponent(component)
    {
        connect(component, &QObject::destroyed, this, &TOwnerLink::Dissolve, Qt::DirectConnection);
    }

    ~TOwnerLink() override { delete std::exchange(FComponent, nullptr); }

    QObject* Component() const { return FComponent; }

    // Ends the link and spares the component.
    void Dissolve()
    {
        if (QObject* component = std::exchange(FComponent, nullptr)) {
            component->setProperty(LinkProperty, QVariant::fromValue<void*>(nullptr));
            delete this;
        }
    }

private:
    QObject* FComponent;
};

bool HasOwnOwner(const QObject* component)
{
    return component->property(LinkProperty).isValid();
}

TOwnerLink* LinkOf(const QObject* component)
{
    return static_cast<TOwnerLink*>(component->property(LinkProperty).value<void*>());
}

} // namespace

void SetOwner(QObject* component, QObject* owner)
{
    if (TOwnerLink* previous = LinkOf(component))
        previous->Dissolve();
    TOwnerLink* link = owner ? new TOwnerLink(component, owner) : nullptr;
    component->setProperty(LinkProperty, QVariant::fromValue<void*>(link));
}

QObject* OwnerOf(const QObject* component)
{
    if (!component)
        return nullptr;
    if (!HasOwnOwner(component))
        return component->parent();
    const TOwnerLink* link = LinkOf(component);
    return link ? link->parent() : nullptr;
}

bool HasGivenOwner(const QObject* component)
{
    return component && HasOwnOwner(component);
}

QObjectList ComponentsOf(const QObject* owner)
{
    QObjectList components;
    for (QObject* child : owner ? owner->children() : QObjectList()) {
        if (const auto* link = dynamic_cast<const TOwnerLink*>(child))
            components.append(link->Component());
        else if (child && !HasOwnOwner(child)) // An owner that is being destroyed has null children.
            components.append(child);
    }
    return components;
}

QObject* FindComponent(const QObject* owner, QStringView name)
{
    for (QObject* component : ComponentsOf(owner)) {
        if (!name.isEmpty() && SameText(component->objectName(), name))
            return component;
    }
    return nullptr;
}

} // namespace korvale
