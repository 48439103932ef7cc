#pragma once

// A class as a value, so that forms can be created from it and recognised by it: FormClass<TfrmOrders>().

#include "controls/base/Form.h"
#include "platform/Owner.h"
#include "platform/TypeName.h"

namespace korvale {

class TMainModalForm;

struct TFormClass {
    QString Name;
    bool IsMainModalForm;
    /// Constructs the component and finishes its creation. A TMainModalForm may be given a request as its owner.
    QObject* (*Create)(QObject* owner);
    /// Also true for a descendant.
    bool (*IsInstance)(const QObject* component);
};

/// A TMainModalForm needs a constructor that takes the owner, any other class one that takes nothing.
template <typename T>
const TFormClass* FormClass()
{
    constexpr bool isMainModalForm = std::is_base_of_v<TMainModalForm, T>;
    const auto create = [](QObject* owner) -> QObject* {
        std::unique_ptr<T> component;
        if constexpr (isMainModalForm) {
            component = std::make_unique<T>(owner);
        } else {
            component = std::make_unique<T>();
            SetOwner(component.get(), owner);
        }
        if constexpr (std::is_base_of_v<TForm, T>)
            component->FinishCreation();
        return component.release();
    };
    const auto isInstance = [](const QObject* component) { return dynamic_cast<const T*>(component) != nullptr; };
    static const TFormClass formClass{TypeName(typeid(T)), isMainModalForm, create, isInstance};
    return &formClass;
}

} // namespace korvale
