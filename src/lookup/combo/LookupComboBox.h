#pragma once

// The lookup editor. A pause in typing looks the text up, the rows stream into the grid of its popup, and Enter, Tab,
// a click or the loss of the focus decides what becomes the value. It stands alone, or edits a cell.
//
//     combo.Lookup().SetDataSource(u"Items"_s);
//     combo.Properties().OnCloseUp = [&](TCustomEdit&) { if (combo.LookupValueChanged()) ... };
//
// Its sources: LookupComboBox.cpp (life, grid, buttons), Searching.cpp, Selecting.cpp, Values.cpp and Input.cpp.

#include "controls/labels/LookupLabelOwner.h"
#include "lookup/combo/EditLabel.h"
#include "lookup/combo/LookupStates.h"
#include "lookup/settings/LookupProperties.h"

#include <QPointer>
#include <QTimer>

namespace korvale {

class IFieldCells;
class TVoPopupEditPopupWindow;

enum class TVoLookupValueStatus { lvsChanged, lvsNotChanged };

struct TVoLookupResult {
    QVariant ResultValue;
    QString DisplayValue = {};
    bool IsSameValue = false; ///< The value is its own display text.
};

using TVoBeforeEditValueLookupEvent =
    std::function<void(TVoCustomLookupComboBox& sender, QString& text, TVoDataTypeHint& hint)>;

class TVoCustomLookupComboBox : public TDropDownEdit,
                                public IVoKeyOrderSource,
                                public ILookupLabelOwner,
                                public TComponentFlags {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption STORED false)

public:
    explicit TVoCustomLookupComboBox(QWidget* parent = nullptr);
    TVoCustomLookupComboBox(std::shared_ptr<TVoLookupComboBoxProperties> properties, QWidget* parent);
    ~TVoCustomLookupComboBox() override;

    /// Copies FocusNextOnEnter and the label's settings.
    void Assign(const TVoCustomLookupComboBox& source);
    void Loaded() override;

    TVoLookupComboBoxProperties& Properties() const
    {
        return static_cast<TVoLookupComboBoxProperties&>(TDropDownEdit::Properties());
    }
    TnvVoLookup& Lookup() const { return Properties().Lookup(); }

    TVoEditLabel& EditLabel() { return FEditLabel; }
    QString Caption() const { return FEditLabel.Caption(); }
    void SetCaption(const QString& caption) { FEditLabel.SetCaption(caption); }
    virtual void UpdateEditLabel() { FEditLabel.LayOut(); }
    void SetLabelLook(const QFont& font, TColor textColor, bool transparent) override
    {
        FEditLabel.SetFont(font);
        FEditLabel.SetColor(textColor);
        FEditLabel.SetTransparent(transparent);
    }

    // The value

    /// Null for a freely entered text that can be neither a key nor a pattern.
    QVariant EditValue() const override;

    /// Looks the value up and calls OnCloseUp. One that the data source lacks raises EEditValidationError, and the
    /// previous value stays.
    void SetEditValue(const QVariant& value) override;
    TVoLookupValueStatus SetEditValueEx(const QVariant& value, bool triggerOnCloseUp, bool performLookup);

    /// Sets the value of the row that has this text in a search field.
    void SetText(const QString& text) override;

    /// The value or its row has changed since the popup opened, or since SetEditValueEx began.
    bool LookupValueChanged() const { return FLookupValueChanged; }
    void ResetLookupValueChanged() { FLookupValueChanged = false; }

    /// Calls OnCloseUp. A handler takes the choice back with Undo, or by raising EAbort.
    void TriggerOnCloseUp(bool markChanged);
    void Undo() override;

    /// Decides the entry; false if its text matches no row. With `force`, the highlighted row is taken even if
    /// nothing was typed.
    bool AcceptEntry(TVoSelectionMethod method, bool force);
    virtual void SelectLookupRecord(int recNo, TVoSelectionMethod method, TVoLookupResult& result);

    bool ValidateEdit(bool raiseOnError = true) override;
    bool ResetEditValue() override;

    /// The field behind the cell that is being edited; null outside a data-aware grid.
    TField* BoundField() const;

    // Lookups

    /// For a detached grid only. smFullTextSearch looks for the text, any other mode for the value.
    void PerformLookup(TVoSearchMode mode, int initialRowCount);

    /// Opens the provider for the text that was typed, or else for the value. A negative count asks for one page.
    virtual void DoPerformLookup(bool dropDown, int initialRowCount);

    /// The calls nest.
    void DisableAutoLookup() { ++FLookupDisabledCount; }
    void EnableAutoLookup() { FLookupDisabledCount = std::max(0, FLookupDisabledCount - 1); }
    bool AutoLookupEnabled() const { return FLookupDisabledCount == 0; }

    /// The direction of document keys, which a click on the grid's header sets too.
    TVoSortDirection KeyOrder() const override { return FKeyOrder; }
    void SetKeyOrder(TVoSortDirection direction) { FKeyOrder = direction; }

    // The grid and the buttons

    /// Makes the grid an ordinary control that fills `parent`, which gets a layout if it has none.
    void DetachGrid(QWidget* parent);
    void ReattachGrid();

    /// Looks up and opens the popup. Does nothing without the focus.
    void DropDown() override;
    void CloseUp(TCloseUpReason reason) override;

    /// That of the first button; setting it sets all.
    int LookupButtonWidth() const;
    void SetLookupButtonWidth(int width);

    /// Shows the control button while Shift and Ctrl are held.
    void ShiftStateChanged(Qt::KeyboardModifiers modifiers);

    /// Shows the fetch-stop button, since the row limit has cut the result short.
    void FetchStopped(int rowsShown, int rowsInAll);

    /// The provider's progress, for the popup's status text.
    void ShowProgress(int current, int total, bool reliable);

    /// Shows the value's text anew, as the data source has changed.
    void RefreshDisplayValue();

    /// A press beside the open popup closes it before it moves the focus. Until the press is over (the button up, a
    /// key other than a modifier alone pressed, the application left or the popup open again), a loss of the focus is
    /// decided as with the popup open; once it is over, nothing of it is left. The popup's OnCloseUp waits for that
    /// decision, or else for the press's end.
    void PopupClickedAway();

    bool FocusNextOnEnter = false;

    /// Kept for the host's form templates. The inner edit never beeps at an Enter, so there is nothing to silence.
    bool BeepOnEnter = true;

    /// About the most rows that a lookup fetches; -1 for the provider's default.
    int MaxRecordFetch = -1;

    /// May change what a typed lookup searches for.
    TVoBeforeEditValueLookupEvent OnBeforeEditValueLookup;

protected:
    virtual bool CanPerformLookup() const;
    virtual void GetLookupResult(int recNo, TVoLookupResult& result);
    virtual void AcceptEditText(TVoSelectionMethod method);
    virtual void AcceptDataHostValue();
    /// That of the bound field, or else the edit value.
    virtual QVariant GetStoredValue() const;
    /// False if the record refused to be edited. On any failure the previous value is back.
    virtual bool StoreLookupResult(const TVoLookupResult& result);
    virtual void BeginEntrySelection(TVoSelectionMethod method);
    virtual void EndEntrySelection(TVoSelectionMethod method);

    void InternalSetEditValue(const QVariant& value) override;
    void DoEditValueChanged() override;
    QString PrepareDisplayValue(const QVariant& value) override;
    bool CanModify() override;

    TEditPopupWindow* CreatePopupWindow() override;
    bool CanDropDown() override { return CanPerformLookup(); }
    void DoInitPopup() override;
    void DoCloseUp() override;
    void DoButtonClick(int index) override;

    void DoTextEdited() override;
    void KeyDown(QKeyEvent& key) override;
    void MouseWheel(QWheelEvent& wheel) override;
    void DblClick() override;
    void DoEnter() override { AlignText(); }
    void DoFocusLost() override;
    void DoExit() override;
    bool InnerEvent(QEvent& event) override;
    void PropertiesChanged() override;
    void changeEvent(QEvent* event) override;

private:
    /// Runs `action` and then `last`, which may itself throw, even if `action` has thrown.
    static void Finally(const std::function<void()>& action, const std::function<void()>& last);
    static bool IsEmptyValue(const QVariant& value);

    /// The model of a data-aware grid whose cell this edits; null elsewhere.
    IFieldCells* BoundCells() const;
    TVoGrid* Grid() const { return Lookup().Grid(); }
    TVoDataProvider& Provider() const { return Lookup().DataProvider(); }
    bool IsDetached() const;
    bool IsWritable() const;
    void AlignText();

    void StartTypingTimer(bool dropDown);
    void StopTypingTimer();
    void TypingPaused();
    bool RunPendingLookup();
    void LookUpValue();
    void OpenProvider(bool dropDown, int initialRowCount);
    const TVoDataSourceInfo& CheckedDataSource();
    TVoDataProviderOpenParams OpenParams(const TVoDataSourceInfo& source, int initialRowCount);
    void SetTypedPattern(TVoDataProviderOpenParams::TFilter& filter);
    void SetValuePattern(TVoDataProviderOpenParams& params, bool dropDown) const;
    int PageRowCount() const;
    void BeepIfNothingFound() const;
    void ClearActiveRow();

    TVoEntryDecision DescribeEntry(TVoSelectionMethod method, bool force, bool pendingLookupWasRun) const;
    void TakeEntry(TVoEntryOutcome outcome, TVoSelectionMethod method, bool force);
    void RunEntrySelection(TVoSelectionMethod method, const std::function<void()>& selection);
    bool ValidateLookupResult(TVoLookupResult& result);
    QVariant ValidatedText();
    void NoteLookupRecord(const QVariantList& row);
    bool EditBoundRecord();
    void RunCloseUp(const std::function<void()>& closeUp);
    void ForgetPressBeside();
    void SendHeldCloseUp();
    [[noreturn]] void RaiseNotInList();

    void SetExternalValue(const QVariant& value);
    void SetUncheckedValue(const QVariant& value);
    void SetOwnValue(const QVariant& value);
    void RememberOldValue();
    void RestoreOldValue();
    void DropTyping();
    bool RowHasValue(int recNo, const QVariant& value) const;
    /// The row among those fetched that holds the value; 0 for none.
    int FetchedRowOf(const QVariant& value) const;

    void DecideByKey(QKeyEvent& key);
    void Escape(QKeyEvent& key);

    TVoEditLabel FEditLabel{*this};
    TVoPopupEditPopupWindow* FPopup = nullptr;
    TVoInternalLookupStates FStates;
    TVoSortDirection FKeyOrder = TVoSortDirection::dsdAscending;
    int FLookupDisabledCount = 0;

    QTimer FTypingTimer;
    /// The text has changed since it was last looked up.
    bool FIsLookupPending = false;
    bool FDropsDownAfterTyping = false;
    bool FIsErasing = false;
    /// The lookup for the popup that is about to open. It runs after OnInitPopup, which may change the data source.
    std::function<void()> FOpenForPopup;

    /// The pattern of a lookup by value.
    QVariant FDataBindingValue;
    /// The whole row of the value.
    std::optional<QVariantList> FLookupRecord;
    /// What Undo and every failure return to.
    QVariant FOldLookupValue = Null();
    std::optional<QVariantList> FOldLookupRecord;
    bool FLookupValueChanged = false;
    /// The popup was open when the focus began to leave.
    bool FWasDroppedDown = false;
    QPointer<QObject> FPressEnd;
    /// A press beside the popup has closed it, and its OnCloseUp is still to come.
    bool FIsCloseUpHeld = false;
    bool FUndoCalledDuringCloseUp = false;
    bool FMouseActivated = false;
};

class TVoLookupComboBox : public TVoCustomLookupComboBox {
    Q_OBJECT

public:
    using TVoCustomLookupComboBox::TVoCustomLookupComboBox;
};

} // namespace korvale
