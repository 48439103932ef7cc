#pragma once

// The window in which the user searches a lookup's data source and narrows it by dragging cells of the result onto the
// criteria area. It works on a copy of a filter, and keeps criteria, search field and columns through the host's hooks.
//
// Its sources: FilterDialog.cpp (the window, and choosing a row) and FilterDialogLookup.cpp (the filter and its
// lookups).

#include "controls/base/BaseForm.h"
#include "dataaccess/filter/Filter.h"
#include "lookup/filter/GroupBox.h"

#include <QTimer>

class QLayout;

namespace korvale {

class IVoRecord;
class TnvcxCheckBox;
class TVoCustomLookupComboBox;
class TVoFilterSearchRow;

/// Told of the record on which the user has come to rest; null without one.
using TVoFilterSyncEvent = std::function<void(IVoRecord* record)>;

class TVoFilterDialogForm : public TnvBaseFormSkinned, public IDropHandler {
    Q_OBJECT

public:
    /// Shows the dialog. True if the user confirmed; `filter` then has the criteria and the chosen key.
    /// `parentComponent` is what the host keeps the filter for. If that is a lookup combo box it is given the key, and
    /// the result is false when its own rows have the chosen one. Any pointer may be null.
    static bool EditFilter(QWidget* owner, TVoFilter& filter, const QFont* font, bool allowMultiSort,
        const TVoFilterSyncEvent& syncEvent, QObject* parentComponent);

    /// Throws EVoDataSourceError for a data source that is a dataset. The filter is loaded by FinishCreation.
    TVoFilterDialogForm(QWidget* owner, TVoFilter& filter, const QFont* font, bool allowMultiSort,
        TVoFilterSyncEvent syncEvent, QObject* parentComponent);
    ~TVoFilterDialogForm() override;

    TVoFilterSearchRow& SearchRow() const { return *FSearchRow; }
    TVoGroupBox& Criteria() const { return *FCriteria; }
    TVoGrid& Grid() const;

    void HandleGridDrop(TVoGrid& grid) override;
    void SetSkinInfo(const TnvSkinInfo& skinInfo) override;

    /// The host is given the bare storage string, without the search field and the columns.
    bool OldFilterstorageFormat = false;

protected:
    void DoCreate() override;
    void DoShow() override;
    void DoClose(TCloseAction& action) override;

private:
    void CreateControls();
    QLayout* CreateButtons();
    void SetUpSearch();
    void SetUpGrid(bool allowMultiSort);
    void SetUpCriteria();
    void UpdateTabOrder();
    TVoCustomLookupComboBox& SearchPattern() const;

    void SearchKeyDown(QKeyEvent& key);
    void AcceptOnEnter(QKeyEvent& key);
    void GridSorted();
    void FitColumns();
    IVoRecord* ChosenRecord() const;
    void AcceptSelection();
    bool LocateInParent(TVoCustomLookupComboBox& parent);

    void LoadAndLookUp();
    QString LoadFilter();
    QString LoadSavedFilter(const QString& text);
    void SelectSavedSearchField(const QString& caption);
    void ParseIntoRows(const QString& storage);
    void BuildFilter();
    void SaveFilter();
    void ApplyFilterToLookup();
    void AddFixedParams(const TVoFilter& filter);
    void SupplyParamValue(const QString& name, QVariant& value);
    bool UsesFixedSegment() const;
    void UpdateFilterActive();

    void LookUpKey();
    void Search(int initialRowCount);
    void FinishTyping();
    void SearchFieldChanged();
    void FilterCriteriaChanged();

    TVoFilter& FOrigFilter;
    std::unique_ptr<TVoFilter> FFilter;
    TVoFilterSyncEvent FSyncEvent;
    QPointer<QObject> FParentComponent;
    /// The values for the parameters of the lookup's statement.
    TVoParams FActiveParams;
    QTimer FSyncTimer;
    bool FIsLoading = true;

    TEditStyleController FEditStyleController;
    TVoFilterSearchRow* FSearchRow = nullptr;
    TnvcxCheckBox* FFixedWhereSegment = nullptr;
    TVoGroupBox* FCriteria = nullptr;
    TnvcxCheckBox* FFilterActive = nullptr;
    QWidget* FGridContainer = nullptr;
};

} // namespace korvale
