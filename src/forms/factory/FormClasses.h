#pragma once

// The form classes that a factory can create by name. Names ignore case.

#include "forms/factory/FormClass.h"

#include <QMap>

namespace korvale {

class TNVFormClasses {
public:
    /// Raises EFilerError for a class that is registered. Another class of the same name is passed over.
    void RegisterClass(const TFormClass* formClass);
    void UnregisterClass(const TFormClass* formClass);
    bool Registered(const TFormClass* formClass) const;
    /// Null for an unknown name.
    const TFormClass* GetClass(const QString& className) const { return FClassList.value(className.toLower()); }

    /// By their names in lower case.
    const QMap<QString, const TFormClass*>& ClassList() const { return FClassList; }
    /// For the host's use.
    QMap<QString, QPointer<QObject>> ExchgParams;

private:
    QMap<QString, const TFormClass*> FClassList;
};

TNVFormClasses& FormClasses();

/// Null for an unknown name.
const TFormClass* FindFormClass(const QString& className);
/// Raises EClassNotFound for one.
const TFormClass* GetFormClass(const QString& className);

} // namespace korvale
