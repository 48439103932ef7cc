#pragma once

// The button edit that finds a record of a dataset. Its button, or typing in it, opens the filter dialog or the search
// form; what is chosen there goes to OnNewValue, and it is for the owner to show that record.

#include "controls/editors/TextEdit.h"
#include "dataaccess/filter/Filter.h"
#include "dataset/FieldDataLink.h"

namespace korvale {

class IVoRecord;

enum class TNewValueMode {
    nvmSearchForm = 1, ///< Chosen in the search form; there is no filter.
    nvmFilterDialog = 10, ///< The filter dialog has closed, or the user rests on another record in it.
};

class TnvLookupDlg2 : public TTextEdit {
    Q_OBJECT

public:
    explicit TnvLookupDlg2(QWidget* parent = nullptr);

    TDataSource* DataSource() const { return FDataLink.DataSource(); }
    void SetDataSource(TDataSource* source) { FDataLink.SetDataSource(source); }
    const QString& DataField() const { return FDataField; }
    void SetDataField(const QString& fieldName) { FDataField = fieldName; }

    /// The field to which DataField is mapped, or else DataField.
    QString GetKeyFieldname() const;

    /// Keeps its criteria between searches. The host may give it a fixed WHERE segment.
    TVoFilter& VoFilter() { return FVoFilter; }

    /// That segment in parentheses; empty while it does not apply.
    QString FixedCondition() const;

    /// Describes the dataset to the filter, and gives it the criteria that the dataset keeps as "FilterStorage".
    /// With `bindDataSet` the filter dialog starts from the dataset's current record.
    void FillVoFilter(bool bindDataSet);

    /// Shows the field's text, selected, and starts no search.
    void ShowFieldText();

    /// The button shows a funnel in place of its dots.
    void SetShowsFilter(bool showsFilter);

    /// The text of the last value that was reported.
    const QString& NewValue() const { return FNewValue; }

    QStringList ListFieldNames; ///< The columns; see TFieldProps.
    TStringList FieldsMapping; ///< Lines of fields that the dataset lacks go when it opens.
    bool UseInternalDS = false; ///< Searches in the filter dialog, not in the search form.
    bool SQLNavigation = false; ///< The owner reopens the dataset.
    bool RefreshNavigator = true; ///< Reports each record on which the user rests in the filter dialog.
    bool StopScrollEvents = false; ///< While the search form is open.
    int SearchRows = 0;

    std::function<void(TVoFilter* filter, const QVariant& newValue, TNewValueMode mode)> OnNewValue;

protected:
    void DoButtonClick(int index) override;
    void DoChange() override;

private:
    /// Null unless it is open.
    TDataSet* DataSet() const;
    void DropUnusedMappings();
    QString UnfilteredStatement(const TDataSet& dataSet) const;
    QStringList FillFilterColumns(const TDataSet& dataSet);

    void Search(bool byButton);
    void SearchInForm(const QString& text);
    void SearchInFilterDialog(const QString& text, bool byButton);
    void RequeryFromChosenKey(TCustomMSDataSet& dataSet);
    void FollowRecord(IVoRecord* record);
    void Report(TVoFilter* filter, const QVariant& value, TNewValueMode mode);

    TFieldDataLink FDataLink;
    QString FDataField;
    QString FNewValue;
    TVoFilter FVoFilter;
    bool FIsSearching = false;
};

} // namespace korvale
