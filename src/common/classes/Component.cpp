#include "common/classes/Component.h"

#include "platform/Literals.h"
#include "platform/Owner.h"
#include "platform/TypeName.h"

namespace korvale {

namespace {

int NextClassId()
{
    static int count = 0;
    return ++count;
}

/// Qt declares an object's state in its public header, but lets only the object's own class at it.
struct TObjectState : QObject {
    static const QObjectData& Of(const QObject& object) { return *(object.*(&TObjectState::d_ptr)); }
};

} // namespace

bool IsDestroying(const QObject& object)
{
    const QObjectData& state = TObjectState::Of(object);
    return state.wasDeleted || state.isDeletingChildren;
}

QString ClassNameOf(const QObject& object)
{
    return TypeName(typeid(object));
}

TNVComponent::TNVComponent(QObject* owner)
    : QObject(owner)
    , FClassId(NextClassId())
{
}

QString TNVComponent::GetNamePrefix() const
{
    const QObject* owner = OwnerOf(this);
    return ClassNameOf(*this) + u'_' + (owner ? ClassNameOf(*owner) : u"Nil"_s) + u'_';
}

void TNVComponent::SetUniqueName()
{
    setObjectName(GetNamePrefix() + QString::number(FClassId));
}

} // namespace korvale
