#pragma once

// The record navigator: eight buttons and a search edit. Plainly it moves the dataset's cursor. With SQL navigation
// the dataset holds one record at a time, and a move asks the server for the neighbour's key and reopens it on that.
//
//     dataSet.SetSQL(u"select * from tTK_SetSubj where acSubject = :acSubject order by acName"_s);
//     navigator.SetDataSource(&source);
//     navigator.SetLookup_Field(u"acSubject"_s);
//     navigator.SetSQLNavigation(true);
//
// Its sources: Navigator.cpp (states and clicks), NavigatorLayout.cpp and NavigatorQueries.cpp.

#include "controls/panels/Panel.h"
#include "dataset/DataSource.h"
#include "lookup/navigator/NavButton.h"

namespace korvale {

class TCustomMSDataSet;
class TKeysetQuery;
class TnvLookupDlg2;
class TVoFilter;
enum class TNewValueMode;

class TNavigator3 : public TnvcxPanel, public ILoadable {
    Q_OBJECT

public:
    using ENavClick = std::function<void(TNavigator3& sender, TNavigate3Btn index)>;

    explicit TNavigator3(QWidget* parent = nullptr);
    ~TNavigator3() override;

    /// Does what a click on the button does. If a query fails, the dataset stays where it was and this raises.
    virtual void BtnClick(TNavigate3Btn index);

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);

    bool SQLNavigation() const { return FSQLNavigation; }
    void SetSQLNavigation(bool navigation);

    /// Also true where the host says that the dataset is an internal one.
    bool SQLNavigationInt();

    // The search edit

    TnvLookupDlg2& SearchLookup() const { return *FLookup; }
    bool SearchLookupVisible() const { return FLookupVisible; }
    void SetSearchLookupVisible(bool visible);

    /// The field that it shows and searches.
    QString Lookup_Field() const;
    void SetLookup_Field(const QString& fieldName);

    /// The columns of a search; see TFieldProps.
    QStringList LookupSelected() const;
    void SetLookupSelected(const QStringList& lines);
    TDataSet* LookupTable() const { return FDS.DataSet(); }
    void SetLookupTable(TDataSet* dataSet) { FDS.SetDataSet(dataSet); }
    int SearchRows() const;
    void SetSearchRows(int rows);

    /// The dataset follows each record on which the user rests in the filter dialog.
    bool SyncWithLookup() const;
    void SetSyncWithLookup(bool sync);

    int LookupWidth() const;
    void SetLookupWidth(int width);
    int LookupHeight() const;
    void SetLookupHeight(int height);
    int LookupButtonWidth() const;
    void SetLookupButtonWidth(int width);

    // The buttons

    TNavButton& Button(TNavigate3Btn index) const { return *FButtons.at(size_t(index)); }
    TButtonSet VisibleButtons() const { return FVisibleButtons; }
    void SetVisibleButtons(TButtonSet buttons);

    /// A line for each button; an empty one leaves it its own hint.
    const QStringList& Hints() const { return FHints; }
    void SetHints(const QStringList& hints);

    /// The buttons are squares as high as the navigator, ButtonGap apart.
    bool ButtonsAutoSize() const { return FButtonsAutoSize; }
    void SetButtonsAutoSize(bool autoSize);
    int ButtonGap() const { return FButtonGap; }
    void SetButtonGap(int gap);

    /// As a tab stop it is worked by Left, Right and Space.
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void SetTabStop(bool isTabStop) { setFocusPolicy(isTabStop ? Qt::StrongFocus : Qt::NoFocus); }
    TNavigate3Btn FocusedButton() const { return FFocusedButton; }

    /// Always false.
    bool Flat() const { return false; }
    void SetFlat(bool) { }

    void Loaded() override;
    QSize sizeHint() const override;

    bool ConfirmDelete = true;
    ENavClick BeforeAction;
    ENavClick OnClick; ///< While it is set, nbCopy does nothing else.
    std::function<void()> OnEditingChange; ///< The dataset has changed in any way.

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent*) override { SetFocusedButton(FFocusedButton); }
    void focusOutEvent(QFocusEvent*) override { SetFocusedButton(FFocusedButton); }

private:
    class TNavDataLink;

    void CreateControls();
    void LayOut();
    int PlaceControls();
    int MinimumWidth() const;
    void SetFocusedButton(TNavigate3Btn index);
    void MoveFocusedButton(int step);

    /// Null unless it is open.
    TDataSet* OpenDataSet() const;
    void ActiveChanged();
    void DataChanged();
    void EditingChanged();
    void Act(TDataSet& dataSet, TNavigate3Btn index);
    void DeleteRecord(TDataSet& dataSet);

    /// Raises for a dataset that has no statement.
    TCustomMSDataSet& Query() const;
    QString KeyFieldName() const;
    TKeysetQuery KeysetFromCurrentRecord();
    bool NavigateBySQL(TNavigate3Btn move, const TKeysetQuery& keyset);
    void OpenOnKey(const QString& sql, const QVariant& key);
    void SetEnds(bool isAtBeginning, bool isAtEnd);
    void TakeNewValue(TVoFilter* filter, const QVariant& value, TNewValueMode mode);
    QString FilteredStatement(TVoFilter& filter) const;
    void UpdateSearchButton();

    std::array<TNavButton*, NavButtonCount> FButtons{};
    TnvLookupDlg2* FLookup = nullptr;
    TDataSource FDS;
    std::unique_ptr<TDataLink> FDataLink;

    TButtonSet FVisibleButtons = TButtonSet(127U);
    TNavigate3Btn FFocusedButton = TNavigate3Btn::nbFirst;
    QStringList FHints;
    int FButtonGap = 3;
    int FLaidOutWidth = 0;
    bool FButtonsAutoSize = false;
    bool FLookupVisible = true;

    bool FSQLNavigation = false;
    bool FInternalBOF = false;
    bool FInternalEOF = false;
    bool FNavigateBusy = false;
};

} // namespace korvale
