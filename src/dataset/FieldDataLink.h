#pragma once

// The data link of a control that shows and edits one field.

#include "dataset/DataLink.h"

namespace korvale {

class TFieldDataLink : public TDataLink {
public:
    const QString& FieldName() const { return FFieldName; }
    void SetFieldName(const QString& name);
    /// Null while the link is not active or the dataset has no such field.
    TField* Field() const { return FField; }
    bool CanModify() const;

    /// Starts an edit if the field can be modified; returns whether the link is editing.
    bool Edit();
    /// The control holds a change that the record does not have yet.
    void Modified() { FModified = true; }
    bool IsModified() const { return FModified; }
    /// Drops that change and shows the field's value again.
    void Reset() { RecordChanged(nullptr); }

    std::function<void()> OnActiveChange;
    std::function<void()> OnEditingChange;
    /// The control is to show the field's value.
    std::function<void()> OnDataChange;
    /// The control is to write its change into the field.
    std::function<void()> OnUpdateData;

protected:
    void ActiveChanged() override;
    void EditingChanged() override;
    void LayoutChanged() override;
    void RecordChanged(TField* field) override;
    void UpdateData() override;

private:
    QString FFieldName;
    QPointer<TField> FField;
    bool FModified = false;
};

} // namespace korvale
