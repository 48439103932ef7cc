#pragma once

// How a lookup's controls and its data provider see each other. Nobody is owned through these interfaces,
// and every call is made on the thread that created the provider. Records are numbered from 1.

#include "dataaccess/query/OpenParams.h"

namespace korvale {

/// The row that the provider's dataset stands on.
class IVoRecord {
public:
    virtual QVariant GetFieldValue(int index) const = 0;
    virtual QString GetFieldName(int index) const = 0;
    virtual int GetFieldCount() const = 0;
    virtual int GetRecNo() const = 0;
    virtual QVariant GetFieldValueByName(const QString& fieldName) const = 0;
    virtual TDataSet& GetDataSet() const = 0;

protected:
    ~IVoRecord() = default;
};

/// What needs an open result or a current record throws EVoDataProviderError without one.
class IVoDataProvider {
public:
    virtual bool GetActive() const = 0;
    virtual bool IsEditing() const = 0;
    virtual bool GetIsFetching() const = 0;
    virtual bool GetIsHibernating() const = 0;

    /// The fields are destroyed when the provider closes or opens again.
    virtual TField& GetField(int index) const = 0;
    virtual int GetFieldCount() const = 0;
    virtual TField& FieldByName(const QString& name) const = 0;
    virtual TField* FindField(const QString& name) const = 0;

    /// The rows that have arrived; while hibernating, those that there were; -1 when closed.
    virtual int GetRecordCount() const = 0;
    virtual bool IsRecordAvailable(int recNo) const = 0;
    /// 0 when there is no current record.
    virtual int GetRecNo() const = 0;
    /// Another record than the kept one ends a hibernation, and is waited for.
    virtual void SetRecNo(int recNo) = 0;
    /// Looks among the rows that have arrived; ends a hibernation.
    virtual bool Locate(const QStringList& keyNames, const QVariantList& values, TLocateOptions options = {}) = 0;

    /// In the current record; Unassigned when closed.
    virtual QVariant GetFieldValue(int index) = 0;
    /// These two first make `recNo` the current record, if it is above 0.
    virtual QVariant GetResultValue(int recNo = 0) = 0;
    virtual QString GetDisplayValue(int recNo = 0) = 0;
    /// Of the row that the dataset stands on.
    virtual QVariantList GetRowValues() const = 0;

    virtual void Close() = 0;
    /// Frees every row but `recNo`, which becomes record 1; with 0, every row.
    virtual void Hibernate(int recNo) = 0;
    virtual void Refresh() = 0;
    /// Opens again, in this order unless it is empty.
    virtual void Resort(const TVoSQLOrderBy& orderBy) = 0;

    // These change only the rows in memory.
    virtual void Edit() = 0;
    virtual void Post() = 0;
    virtual void Cancel() = 0;

protected:
    ~IVoDataProvider() = default;
};

class IVoDataProviderEx : public IVoDataProvider {
public:
    /// Moves the dataset, but not the provider's current record. Returns the number that it reached.
    virtual int MoveToRecord(int recNo) = 0;
    virtual IVoRecord& Record() = 0;
    /// Returns the id under which the events tell of this open.
    virtual qint64 Open(const TVoDataProviderOpenParams& params) = 0;
    virtual TVoSQLOrderBy GetLastOrderBy() const = 0;

protected:
    ~IVoDataProviderEx() = default;
};

/// A result grid. An open tells it: clearing, start, fields, the rows in batches, end.
class IVoGrid {
public:
    virtual void DataClearingNotification() = 0;
    virtual void DataStreamingStartNotification(int totalRows, int availableRows, bool reliable) = 0;
    virtual void DataFieldsAvailableNotification() = 0;
    virtual void DataStreamingEndNotification(int totalRows) = 0;
    /// `lastRowIndex` counts from 0. The row of the key that was looked for comes first and alone, as selected.
    virtual void DataAvailableNotification(int lastRowIndex, int rows, bool isSelectedRow) = 0;
    virtual void SyncSelectionToRecNo() = 0;

protected:
    ~IVoGrid() = default;
};

/// A provider's owning control that has a direction for document keys; without it they descend.
class IVoKeyOrderSource {
public:
    virtual TVoSortDirection KeyOrder() const = 0;

protected:
    ~IVoKeyOrderSource() = default;
};

} // namespace korvale
