#pragma once

// A code list of the business system, described once for the whole process so that editors need only name its type.
// The host fills the registry and installs the hooks. For the user-interface thread only.

#include "dataaccess/source/DataSourceInfo.h"
#include "dataset/DataSource.h"
#include "lookup/codelists/LookupListProperties.h"
#include "lookup/codelists/LookupType.h"

namespace korvale {

enum TnvcxLookupButton { lbDropDown = 1, lbEllipsisButton = 2 };
Q_DECLARE_FLAGS(TnvcxLookupButtons, TnvcxLookupButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(TnvcxLookupButtons)

struct TnvCodeListField {
    QString FieldName;
    int Width = 0; ///< In pixels; 0 leaves it to the list.
    QString DisplayFormat = {}; ///< For a numeric field.
    QString Caption = {};
    int Position = 0;

    bool operator==(const TnvCodeListField&) const = default;
};

class TnvCodeListFields : public QList<TnvCodeListField> {
public:
    /// A line "FieldName;Width;DisplayFormat;Caption;Position" for each field. Lines without a position keep their
    /// order.
    void SetFromString(const QString& fields);
    QString GetAsString() const;
    void SortFields();
};

class TnvCodeList {
public:
    TnvCodeList();
    ~TnvCodeList();
    Q_DISABLE_COPY_MOVE(TnvCodeList)

    /// Over the dataset that editors share. One that has no owner is freed with the code list.
    TDataSource& DataSource() { return FDataSource; }

    /// Null without a dataset factory.
    std::unique_ptr<TDataSet> GetNewDataset() const;

    /// Gives DataSource a new dataset, unless it has one.
    void InitializeDataset();

    TnvLookupType LookupType = TnvLookupType::ltEmpty;
    QString SQL;
    QString KeyField;
    TnvCodeListFields Fields;
    TnvcxLookupButtons VisibleButtons = lbDropDown;
    bool IsFixedListNormal = true; ///< The labelled editor takes only what is in the list.
    bool IsFixedListDB = true; ///< So does the data-aware one.
    TDateTime LastRefresh;
    TEditEvent OnDblClick; ///< For editors that have none.
    TOnBeforeDrawCell OnBeforeDrawCell;

    // Kept for the host.
    QString SQLFieldMappings;
    TVoBeforeGridCellPaintEvent OnBeforeGridCellPaintEvent;

private:
    TDataSource FDataSource;
};

class TnvCodeListObjects {
public:
    TnvCodeList& Add(TnvLookupType type);
    void Clear() { FItems.clear(); }

    /// The first of that type, or null.
    TnvCodeList* FindCodeList(TnvLookupType type) const;

private:
    std::vector<std::unique_ptr<TnvCodeList>> FItems;
};

struct TCodeListHooks {
    /// Makes a closed dataset for a code list's SQL.
    std::function<std::unique_ptr<TDataSet>(const QString& sql)> CreateDataset;

    /// Asked before a list opens: whether its rows must be read again.
    std::function<bool(TnvLookupType type)> Refresh;
};

TnvCodeListObjects& CodeLists();
TCodeListHooks& CodeListHooks();

/// The refresh hook's answer; false without one, and for ltEmpty.
bool CodeListNeedsRefresh(TnvLookupType type);

/// What the second button of an editor does. At first it opens the search form.
const TEditEvent& LookupButtonClickHandler();
void SetLookupButtonClickHandler(TEditEvent handler);

} // namespace korvale
