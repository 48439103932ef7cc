#pragma once

// The definition of a lookup's data source: where its records are, which fields are searched and returned,
// and how a record is shown. The lists are those of BarList.h.

#include "dataaccess/source/DataSourceColumns.h"
#include "dataaccess/sql/SQLOrderBy.h"
#include "dataset/DataSet.h"

namespace korvale {

class IVoRecord;

using TVoDataSourceName = QString;

enum class TVoDataSource { dsSQL, dsDataSet };
enum class TVoFromClauseSegment { fcsEntire, fcsTableNameOnly };

enum class TVoLookupButton { btDropDown = 1, btCustom = 2 };
Q_DECLARE_FLAGS(TVoLookupButtons, TVoLookupButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(TVoLookupButtons)

enum class TVoFreeEntryMode { feUnbound = 1, feBound = 2 };
Q_DECLARE_FLAGS(TVoFreeEntryModes, TVoFreeEntryMode)
Q_DECLARE_OPERATORS_FOR_FLAGS(TVoFreeEntryModes)

struct TVoGridCellPaintInfo {
    int ColumnIndex = 0;
    int FieldIndex = 0;
    quint32 BackColor = 0; ///< A TColor.
    quint32 TextColor = 0;
    int FontStyle = 0; ///< The bits of a TFontStyles.
    bool IsSelected = false;
};

using TVoBeforeGridCellPaintEvent =
    std::function<void(QObject* sender, IVoRecord& record, TVoGridCellPaintInfo& paintInfo)>;
using TVoSQLFieldMappingEvent =
    std::function<void(const QString& originalFieldName, const QString& mappedFieldName, QVariant& value)>;

struct TVoFieldMapping {
    QString Name;
    QString Expression;
};

struct TVoDataSourceInfo {
    TVoDataSourceName Name;
    QString SearchFields;
    /// The fields that identify a record besides the result field.
    QString KeyFields;
    QString ResultField;
    /// A text with fields in brackets, such as "[acCode] - [acName]".
    QString DisplayValue;
    /// name=expression items: the SQL that stands behind a name which the control uses.
    QString SQLFieldMappings;
    TVoDataSource Source = TVoDataSource::dsSQL;
    QString SQL;
    QPointer<TDataSet> DataSet;
    TVoDataSourceColumns Columns;
    TVoLookupButtons HiddenButtons;
    TVoFreeEntryModes FreeEntryModes;
    TVoBeforeGridCellPaintEvent BeforeGridCellPaint;
    /// May change the value of a parameter that is compared with a mapped field.
    TVoSQLFieldMappingEvent OnSQLFieldMapping;

    void Init() { *this = {}; }
    /// The mappings and their event are not compared; of BeforeGridCellPaint only the code is.
    bool IsEqualTo(const TVoDataSourceInfo& other) const;
    /// There is nothing to take records from.
    bool IsEmpty() const;
    /// Throws EVoDataSourceError for the first thing that a lookup would miss.
    void CheckSanity() const;
    QString ToString() const;

    // Fields. Only an SQL source maps names.

    QList<TVoFieldMapping> FieldMappings() const;
    void SaveSQLFieldMappings(TStringList& mappings) const;
    QString MapFieldName(const QString& fieldName) const;
    /// The field of `dataSet` that holds a mapped field: the one of that name, of that name without its table
    /// prefix, or of the name that is mapped to it. Null when there is none.
    TField* FindMappedField(const TDataSet& dataSet, const QString& mappedName) const;

    /// The first search field when no result field is named.
    QString GetResultField(bool respectMapping) const;
    /// The result field, then the other key fields; all mapped.
    QStringList GetKeyFields() const;
    /// Mapped.
    QStringList GetSearchFieldNames() const;
    bool IsSearchField(const QString& mappedName) const;
    /// Whether `DisplayValue` is one field and nothing else. `fieldName` becomes that field, mapped, or empty.
    bool DisplayValueIsSimpleField(QString& fieldName) const;
    /// Whether the result field can hold the value (see CanHoldKeyValue).
    bool IsValidKeyValue(const QVariant& value) const;

    // The statement

    QString GetTableNameFromSQL(TVoFromClauseSegment segment) const;
    QString GetWhere() const;
    QString GetOrderBy() const;
    TVoSQLOrderBy GetOrderByEx() const;
    void SetWhere(const QString& condition);
    void AddToWhere(const QString& condition);
    void SetOrderBy(const QString& fields);
    void AddToOrderBy(const QString& fields);
};

/// A numeric field, one whose name begins with "an", can be compared only with an integer.
bool CanHoldKeyValue(const QString& fieldName, const QVariant& value);

} // namespace korvale
