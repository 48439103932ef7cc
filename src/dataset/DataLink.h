#pragma once

// How a control follows a data source: it derives from the link and overrides the notifications it needs.

#include "dataset/DataSource.h"

namespace korvale {

class TDataLink {
public:
    TDataLink() = default;
    virtual ~TDataLink();
    Q_DISABLE_COPY_MOVE(TDataLink)

    TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const { return FDataSource ? FDataSource->DataSet() : nullptr; }
    bool Active() const { return FActive; }
    bool Editing() const { return FEditing; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly);

    /// Asks the data source to start an edit; returns whether the link is editing.
    bool Edit();
    /// Runs UpdateData.
    void UpdateRecord();

protected:
    virtual void ActiveChanged() { }
    virtual void EditingChanged() { }
    /// The records, or which of them is current, have changed. By default RecordChanged.
    virtual void DataSetChanged() { RecordChanged(nullptr); }
    /// Only the cursor has moved. By default DataSetChanged.
    virtual void DataSetScrolled() { DataSetChanged(); }
    /// The fields or their looks have changed, and earlier pointers to them may be stale. By default DataSetChanged.
    virtual void LayoutChanged() { DataSetChanged(); }
    /// A field of the current record has changed; with null, any of them.
    virtual void RecordChanged(TField* /*field*/) { }
    /// The control is to write what it holds into the record.
    virtual void UpdateData() { }
    /// The dataset is about to leave its record.
    virtual void CheckBrowseMode() { }

private:
    friend class TDataSource;

    void DataEvent(TDataEvent event, TField* field);
    void UpdateState();

    TDataSource* FDataSource = nullptr;
    bool FActive = false;
    bool FEditing = false;
    bool FReadOnly = false;
    bool FUpdating = false;
};

} // namespace korvale
