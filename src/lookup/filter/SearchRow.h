#pragma once

// The top row of the filter dialog: the column to search in and the text to search for. For a column of dates it also
// has a calendar and a hint.

#include "lookup/combo/LookupComboBox.h"

namespace korvale {

class TComboBox;
class TDateEdit;
class TVoDateHint;

class TVoFilterSearchRow : public TGuarded<QWidget> {
public:
    static constexpr int DateButtonTag = 377123;

    /// Offers the source's columns, and selects the last that is a search field, or else the first.
    TVoFilterSearchRow(QWidget* parent, const TVoDataSourceInfo& source, TEditStyleController& styleController);
    ~TVoFilterSearchRow() override;

    TComboBox& SearchFields() const { return *FSearchFields; }
    TVoLookupComboBox& SearchPattern() const { return *FSearchPattern; }

    /// That of the selected column; empty without one.
    QString SearchFieldName() const;

    /// Shows a value and looks nothing up.
    void SetPattern(const QVariant& value) const { FSearchPattern->SetEditValueEx(value, false, false); }

    /// Gives the lookup another data source.
    void SetDataSource(const TVoDataSourceInfo& source);

    /// Shows or hides the calendar's button and the hint, by the type that the selected column has in the result.
    void AdaptToSearchField();

    /// False if it was not shown.
    bool HideDateHint();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetUpSearchFields();
    void SetUpSearchPattern();
    void SetUpDateEdit();
    bool SearchesDates();
    void UpdateDateButton();
    void OpenCalendar();
    void CalendarClosed();
    void DateChosen();

    TVoDataSourceInfo FSource;
    TComboBox* FSearchFields;
    TVoLookupComboBox* FSearchPattern;
    TDateEdit* FDateEdit;
    QPointer<TVoDateHint> FDateHint;
    /// The fields that have turned out to hold dates. The provider knows its fields only while it has a result.
    QStringList FDateFields;
    bool FOffersCalendar = false;
};

} // namespace korvale
