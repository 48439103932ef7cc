#pragma once

// Connects a dataset to the data links of the controls that show it. Any of the three may be destroyed first.

#include "dataset/DataSet.h"

namespace korvale {

class TDataLink;

class TDataSource : public QObject {
    Q_OBJECT

public:
    explicit TDataSource(QObject* owner = nullptr);
    ~TDataSource() override;

    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* dataSet);
    /// The dataset's state as the links know it; dsInactive without a dataset or while not enabled.
    TDataSetState State() const { return FState; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    /// Whether typing in a control starts an edit.
    bool AutoEdit() const { return FAutoEdit; }
    void SetAutoEdit(bool autoEdit) { FAutoEdit = autoEdit; }
    /// With AutoEdit, puts a browsing dataset into edit state.
    void Edit();
    /// Whether `dataSet` is this source's dataset or one of its masters.
    bool IsLinkedTo(const TDataSet& dataSet) const;

Q_SIGNALS:
    void StateChanged();
    /// The current record has changed: one field, or with null any of them.
    void DataChanged(korvale::TField* field);

private:
    friend class TDataLink;
    friend class TDataSet;

    void DataEvent(TDataEvent event, TField* field);
    void UpdateState();
    /// Returns whether this source still exists.
    bool NotifyLinks(TDataEvent event, TField* field);
    void LoseDataSet() noexcept;

    TDataSet* FDataSet = nullptr;
    TDataSetState FState = TDataSetState::dsInactive;
    bool FEnabled = true;
    bool FAutoEdit = true;
    std::vector<TDataLink*> FLinks;
};

} // namespace korvale
