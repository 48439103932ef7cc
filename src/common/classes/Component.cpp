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

} // namespace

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
