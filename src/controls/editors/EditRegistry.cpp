#include "controls/editors/EditRegistry.h"

#include "controls/combos/ComboBox.h"
#include "controls/combos/ImageComboBox.h"
#include "controls/editors/CheckBox.h"
#include "platform/Text.h"

namespace korvale {

QList<TEditPropertiesClass>& RegisteredEditProperties()
{
    static QList<TEditPropertiesClass> classes{
        {u"TnvcxCustomCheckBoxProperties"_s, u"nvCheckBox|Represents a norvane check box control"_s,
            [] { return std::make_shared<TnvcxCustomCheckBoxProperties>(); }},
        {u"TnvcxComboBoxProperties"_s, u"nvComboBox|Represents a norvane combo box control"_s,
            [] { return std::make_shared<TnvcxComboBoxProperties>(); }},
        {u"TnvcxImageComboBoxProperties"_s, u"nvImageComboBox|Represents a norvane image lookup combo box control"_s,
            [] { return std::make_shared<TnvcxImageComboBoxProperties>(); }},
    };
    return classes;
}

std::shared_ptr<TEditProperties> CreateEditProperties(const QString& className)
{
    for (const TEditPropertiesClass& registered : std::as_const(RegisteredEditProperties())) {
        if (SameText(registered.ClassName, className))
            return registered.Create();
    }
    return nullptr;
}

} // namespace korvale
