#pragma once

// A user's filter over a lookup data source: its storage string, the WHERE condition and the parameters that this
// stands for, and the order, the chosen key and the host's fixed condition that travel with it.

#include "dataaccess/StoredField.h"
#include "dataaccess/filter/FilterStorage.h"
#include "dataaccess/source/DataSourceInfo.h"

namespace korvale {

class TCustomMSDataSet;

using TVoFilterParserCallback = std::function<void(const QString& fieldName, const QString& displayName,
    TVoComparisonOperator comparison, TVoGenericDataType dataType, const TVoValueArray& values)>;

class TVoFilter {
public:
    struct TParameterizedWhere {
        QString Where;
        TVoParams Params;
    };

    struct TKey {
        /// The chosen record's result field, or the text that was searched for.
        QVariant Value;
        bool ValueIsPartial = false;
        QString SearchField;
        QString SearchFieldValue;
    };

    /// What TDataSet::Locate takes to find the current record.
    struct TCurrentRecord {
        QVariant Values;
        QString Fields;
    };

    /// A condition that the host adds to every filtered query, and the caption under which the dialog offers it.
    struct TFixedWhereSegment {
        QString Segment;
        QString DisplayName;
        bool Enabled = false;
    };

    explicit TVoFilter(const QString& filterStorage = {}, const QString& orderBy = {});

    /// Copies all but `DataSetSource` and `CurRec`; nothing from null.
    void Assign(const TVoFilter* source);
    std::unique_ptr<TVoFilter> Clone() const;

    /// With `rebuildParameterizedWhere`, replaces `FilterStorage` and `ParameterizedWhere`. The callback gets each
    /// criterion on a column of `DataSource`. Throws EConvertError at a bad value; what was read before it stays.
    void ParseFilterStorage(
        const QString& storage, bool rebuildParameterizedWhere, const TVoFilterParserCallback& callback = {});
    void LoadOrderBy(const QString& orderBy) { OrderBy.FromSQL(orderBy); }
    /// Gives the dataset the data source's statement with this filter and order, and the filter's parameters.
    void ApplyTo(TCustomMSDataSet& dataSet);

    /// Where `CurRec` comes from.
    QPointer<TDataSet> DataSetSource;
    /// The host's dataset that the filter is bound to.
    QPointer<TDataSet> DataSet;
    TVoDataSourceInfo DataSource;
    TParameterizedWhere ParameterizedWhere;
    TVoSQLOrderBy OrderBy;
    TKey Key;
    TCurrentRecord CurRec;
    QString FilterStorage;
    TFixedWhereSegment FixedWhereSegment;
    /// The values of parameters that the data source's SQL or the fixed segment has.
    TStoredField FixedParams;
    /// -1 for the provider's default.
    int MaxRecordFetch = -1;

private:
    void AddCondition(TVoStoredCriterion& criterion, int number);
    QString RangeCondition(TVoStoredCriterion& criterion, int number);
    QString ValueCondition(const TVoStoredCriterion& criterion, int number);
    QString AddParam(const QString& name, const TVoStoredCriterion& criterion, int valueIndex);
};

} // namespace korvale
