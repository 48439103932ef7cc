#pragma once

// The search form. The user picks a column and types, and the dataset is queried again from that value on; cells that
// are dragged onto the strip above the grid narrow it further. It is shown modally, and then has the chosen key.
//
// Its sources: LookupForm.cpp (creation and life), LookupFormControls.cpp and LookupFormSearch.cpp.

#include "controls/base/BaseForm.h"
#include "dataset/DataSource.h"
#include "lookup/codelists/LookupListProperties.h"
#include "lookup/search/FieldProps.h"
#include "lookup/search/Requery.h"
#include "lookup/search/SearchStatement.h"
#include "platform/StringList.h"

#include <QTimer>

namespace korvale {

class TGridColumn;
class TGridModel;
class TnvcxGridDBTableView;
class TnvcxLabeledDateEdit;
class TnvcxLabeledImageComboBox;
class TnvcxLabeledTextEdit;
class TnvDataset;
class TVoCustomLookupComboBox;

struct TLookupSearch {
    TDataSource* DataSource = nullptr;
    QString FieldName; ///< The key field.
    QString Value = {}; ///< What is searched for at first.

    /// Searches a copy of the dataset's statement, and leaves the dataset alone.
    bool UseIntDS = false;
    int SearchRows = 0; ///< The copy's row limit; 0 for none.
    QString FieldsMapping = DefaultFieldsMapping.toString();
};

class TnvLookupForm2 : public TnvBaseFormSkinned {
    Q_OBJECT

public:
    /// With the columns of these lines (see TFieldProps), or without any with all fields.
    TnvLookupForm2(QWidget* owner, const TLookupSearch& search, const QStringList& selected);
    TnvLookupForm2(QWidget* owner, const TLookupSearch& search, const QList<TLookupListColumn>& columns);

    /// For the combo box's data source and text.
    explicit TnvLookupForm2(TVoCustomLookupComboBox& sender);
    ~TnvLookupForm2() override;

    /// The key of the row on which the form closed.
    const QString& Value() const { return FValue; }
    const QStringList& Selected() const { return FSelected; }
    QString SearchSQL() const { return FStatement.SQL(); }
    int SearchRows() const { return FSearchRows; }

    /// Keeps the dataset's scroll events from their handlers until the form closes.
    void SetStopScrollEvents(bool stop);

    /// The user has come to rest on a row of the form's own dataset, whose property list is `filter`.
    std::function<void(
        TnvLookupForm2& sender, const QString& searchSQL, const QString& newValue, const QString& filter)>
        OnNewValue;

protected:
    void DoShow() override;
    void DoClose(TCloseAction& action) override;

private:
    explicit TnvLookupForm2(QWidget* owner);

    void Bind(const TLookupSearch& search, const QString& selectList);
    void OpenOwnDataSet(const TnvDataset* model, const TParams& params);
    void AddColumns(const QList<TLookupListColumn>& columns);
    void MoveKeyColumnFirst();
    void Start(const QString& value, bool searches);
    QString KeyText() const;
    void ReportNewValue();

    QWidget* CreateSearchRow();
    QWidget* CreateGrid();
    QWidget* CreateButtonRow();
    void FillSearchColumns();
    void ShowOrder();
    void ShowSearchEditor();
    void SearchColumnChosen();
    void HeaderClick(TGridColumn& column);
    void SelectFirstColumn();
    void TextChanged();
    void AcceptRow();
    void SearchKeyDown(QKeyEvent& key);

    TGridModel& Model() const;
    TDataSet& DataSet() const;
    /// Null for a dataset that has no statement, which is only scrolled.
    TCustomMSDataSet* Query() const;
    QString MappedName(const QString& fieldName) const;
    TSearchField SearchField() const;
    bool IsSearchMapped() const;
    QVariant SearchValue() const;
    void Search();
    bool CancelEdit();
    void PositionOn(const TSearchField& field, const QVariant& value);
    void SortBy(const TGridColumn& column);
    void Reopen(const std::function<void(TSearchStatement&)>& change, const std::function<void()>& position = {});

    TnvcxLabeledImageComboBox* FColumnCombo = nullptr;
    TnvcxLabeledDateEdit* FDateEdit = nullptr;
    TnvcxLabeledTextEdit* FTextEdit = nullptr;
    TnvcxGridDBTableView* FView = nullptr;
    QTimer FRefreshTimer;
    QTimer FNewValueTimer;

    std::unique_ptr<TnvDataset> FOwnDataSet;
    TDataSource FOwnSource;
    std::optional<TScrollEventsHold> FScrollEventsHold;

    TSearchStatement FStatement;
    TStringList FFieldsMapping;
    QStringList FSelected;
    QString FKeyField;
    QString FValue;
    TDateTime FEnteredDate;
    int FSearchRows = 0;
    bool FArrowKeyUsed = false;
    bool FSelectOnShow = true;
    bool FFitsColumns = false;
};

} // namespace korvale
