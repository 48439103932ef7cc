/*
 * Replaces the data fields of a dataset while carrying over what a program had set on the old
 * ones. RebuildDataFields refreshes the definitions first, so that a failure there happens before
 * any field is removed. RemoveDataFields then saves each field's setup as it removes the field,
 * and the setups are applied to new fields whose names match without regard to case.
 */
#include "component/nvdatabase/fields/FieldRebuild.h"

namespace korvale {

namespace {

// This test and the next guard both the copying and the applying, so that a property is touched
// only on fields whose type has it.
bool HasEditMask(const TField& field)
{
    return IsStringType(field.DataType()) || field.IsDateTime();
}

bool HasDisplayFormat(const TField& field)
{
    return field.IsNumeric() || field.IsDateTime();
}

/// What a program has given a field, as against what its column gives it.
class TFieldSetup {
public:
    explicit TFieldSetup(const TField& field)
        : FDisplayLabel(field.DisplayLabel())
        , FOrigin(field.Origin())
        , FLookupDataSet(field.LookupDataSet())
        , FEditMask(HasEditMask(field) ? field.EditMask() : QString())
        , FDisplayFormat(HasDisplayFormat(field) ? field.DisplayFormat() : QString())
        , FEditFormat(field.IsNumeric() ? field.EditFormat() : QString())
        , FOnChange(field.OnChange)
        , FOnValidate(field.OnValidate)
        , FOnSetText(field.OnSetText)
        , FOnGetText(field.OnGetText)
    {
    }

    // The tests ask the new field, whose type may differ from the old one's. If a numeric column
    // has become text, the field gets its label and events back, but an empty edit mask.
    void ApplyTo(TField& field) const
    {
        field.SetDisplayLabel(FDisplayLabel);
        field.SetOrigin(FOrigin);
        field.SetLookupDataSet(FLookupDataSet);
        if (HasEditMask(field))
            field.SetEditMask(FEditMask);
        if (HasDisplayFormat(field))
            field.SetDisplayFormat(FDisplayFormat);
        if (field.IsNumeric())
            field.SetEditFormat(FEditFormat);
        field.OnChange = FOnChange;
        field.OnValidate = FOnValidate;
        field.OnSetText = FOnSetText;
        field.OnGetText = FOnGetText;
    }

private:
    QString FDisplayLabel;
    QString FOrigin;
    TDataSet* FLookupDataSet;
    QString FEditMask;
    QString FDisplayFormat;
    QString FEditFormat;
    decltype(TField::OnChange) FOnChange;
    decltype(TField::OnValidate) FOnValidate;
    decltype(TField::OnSetText) FOnSetText;
    decltype(TField::OnGetText) FOnGetText;
};

/// By field name in upper case.
std::map<QString, TFieldSetup> RemoveDataFields(TDataSet& dataSet)
{
    std::map<QString, TFieldSetup> setups;
    // Runs backwards because a removal moves the later fields down by one. Calculated and lookup
    // fields stay.
    for (int index = dataSet.FieldCount() - 1; index >= 0; --index) {
        TField& field = dataSet.Fields()[index];
        if (field.FieldKind() != TFieldKind::fkData)
            continue;
        // The setup is copied before the field goes. Of names that differ only in case, the first
        // met is kept, which is the one with the highest index.
        setups.try_emplace(field.FieldName().toUpper(), field);
        dataSet.RemoveField(field);
    }
    return setups;
}

} // namespace

void RebuildDataFields(TDataSet& dataSet, bool upperCaseNames)
{
    dataSet.UpdateFieldDefs();
    const std::map<QString, TFieldSetup> setups = RemoveDataFields(dataSet);
    // Loops over a copy of the list, so the changes below do not reach the dataset's own
    // definitions.
    for (TFieldDef definition : TFieldDefs(dataSet.FieldDefs())) {
        if (definition.Hidden)
            continue;
        definition.Required = definition.ReadOnly = false;
        if (upperCaseNames)
            definition.Name = definition.Name.toUpper();
        TField& field = dataSet.AddField(definition);
        // A dataset named Orders gives its field ID the object name OrdersID; fields of an unnamed
        // dataset stay unnamed.
        if (!dataSet.objectName().isEmpty())
            field.setObjectName(dataSet.objectName() + field.FieldName());
        if (const auto setup = setups.find(field.FieldName().toUpper()); setup != setups.end())
            setup->second.ApplyTo(field);
    }
}

} // namespace korvale
