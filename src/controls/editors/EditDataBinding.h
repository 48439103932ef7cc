#pragma once

// Makes an editor data-aware: it shows a field of the current record, the user's first change starts the record's edit,
// and what is posted goes into the field.

#include "controls/editors/CustomEdit.h"
#include "dataset/FieldDataLink.h"

namespace korvale {

class TEditDataBinding : public QObject {
public:
    /// The editor owns the binding, which takes its OnEditing and OnPost.
    explicit TEditDataBinding(TCustomEdit& editor);

    void SetDataSource(TDataSource* source) { FDataLink.SetDataSource(source); }
    void SetDataField(const QString& fieldName) { FDataLink.SetFieldName(fieldName); }
    TFieldDataLink& DataLink() { return FDataLink; }

private:
    void ShowField();
    void StoreValue();

    TCustomEdit& FEditor;
    TFieldDataLink FDataLink;
    bool FIsExchanging = false;
};

} // namespace korvale
