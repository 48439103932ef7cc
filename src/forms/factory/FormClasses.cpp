/*
 * Keeps one process-wide map from lower-cased class names to class descriptors, so that a form can
 * be created from its name alone. An unknown name gives null from one lookup and an exception from
 * the other.
 */
#include "forms/factory/FormClasses.h"

#include "platform/Exception.h"
#include "platform/Literals.h"

namespace korvale {

void TNVFormClasses::RegisterClass(const TFormClass* formClass)
{
    if (!formClass)
        throw EArgumentException(u"There is no class to register"_s);
    if (Registered(formClass))
        throw EFilerError(u"A class named %1 already exists"_s.arg(formClass->Name));
    if (!GetClass(formClass->Name))
        FClassList.insert(formClass->Name.toLower(), formClass);
}

void TNVFormClasses::UnregisterClass(const TFormClass* formClass)
{
    // The entry goes only if it holds this very descriptor, so a class that was passed over at
    // registration cannot remove the one that has its name.
    if (Registered(formClass))
        FClassList.remove(formClass->Name.toLower());
}

bool TNVFormClasses::Registered(const TFormClass* formClass) const
{
    return formClass && GetClass(formClass->Name) == formClass;
}

TNVFormClasses& FormClasses()
{
    static TNVFormClasses classes;
    return classes;
}

const TFormClass* FindFormClass(const QString& className)
{
    return FormClasses().GetClass(className);
}

const TFormClass* GetFormClass(const QString& className)
{
    if (const TFormClass* formClass = FindFormClass(className))
        return formClass;
    throw EClassNotFound(u"Class %1 not found"_s.arg(className));
}

} // namespace korvale
