#pragma once

// The settings of a combo box whose list is an open dataset: the value is a record's key, the text another of its
// fields. Records are known by their numbers, from 1; 0 stands for none.

#include "controls/combos/ListEdit.h"
#include "dataset/DataSource.h"

namespace korvale {

class TDataLink;
class TnvcxLookupDBGrid;

struct TLookupListColumn {
    QString FieldName;
    QString Caption = {}; ///< Empty for the field's.
    int Width = 0; ///< In pixels; 0 for what the texts need.
    bool ReadOnly = false;
};

struct TLookupListOptions {
    bool ShowHeader = true;
    bool SyncMode = false; ///< The dataset moves to the record that becomes the value.
};

/// May change how the cell is going to look. Both indexes count from 0.
using TOnBeforeDrawCell =
    std::function<void(TnvcxLookupDBGrid& grid, int recordIndex, int columnIndex, QStyleOptionViewItem& cell)>;

class TLookupListProperties : public TDropDownEditProperties {
public:
    TLookupListProperties();
    ~TLookupListProperties() override;

    TCustomEdit* CreateEditor(QWidget* parent) override;
    void Assign(const TEditProperties& source) override;
    QString DisplayText(const QVariant& value) const override;
    std::optional<QVariant> ParseText(const QString& text) const override;

    TDataSource* ListSource() const;
    void SetListSource(TDataSource* source);
    TDataSet* ListDataSet() const;

    /// The fields of ListColumns, separated by ";". Setting them replaces the columns.
    QString ListFieldNames() const;
    void SetListFieldNames(const QString& fieldNames);

    /// ListColumns, or without any the key field.
    QList<TLookupListColumn> ShownColumns() const;

    /// Null while the list is closed, or lacks it.
    TField* ListField(const QString& fieldName) const;

    int RecordCount() const;
    QVariant KeyAt(int recNo) const;
    QString TextAt(int recNo) const;
    int FindKey(const QVariant& key) const;

    /// Whatever its case: the record with just that text, or else with `orBeginning` the first that starts so.
    int FindText(const QString& text, bool orBeginning) const;

    TSetting<QString> KeyFieldNames{this};
    TSetting<QList<TLookupListColumn>> ListColumns{this};
    TSetting<int> ListFieldIndex{this}; ///< The column that gives the text.
    TSetting<TDropDownListStyle> DropDownListStyle{this, TDropDownListStyle::lsEditFixedList};
    TLookupListOptions ListOptions;
    int DropDownRows = 8;
    bool DropDownAutoSize = false; ///< Even a list of one column is as wide as that, not as the editor.
    bool IncrementalFiltering = true; ///< Typing hides the rows that do not start so.

    TOnBeforeDrawCell OnBeforeDrawCell;
    TEditEvent OnSortingChanged; ///< The user has clicked a caption of the list.

protected:
    virtual QString TextFieldName() const;

private:
    std::unique_ptr<TDataLink> FLink;
};

} // namespace korvale
