#pragma once

// A text editor with a popup. F4, Alt+Down and its drop-down button open and close the popup; Enter, Tab and Escape
// close it.

#include "controls/combos/EditPopupWindow.h"
#include "controls/editors/TextEdit.h"

namespace korvale {

/// crEnter and crTab take what the popup has chosen; crClose and crCancel leave it.
enum class TCloseUpReason { crClose, crCancel, crEnter, crTab };

class TDropDownEditProperties : public TTextEditProperties {
public:
    /// Starts with the drop-down button.
    TDropDownEditProperties();

    TCustomEdit* CreateEditor(QWidget* parent) override;
    void Assign(const TEditProperties& source) override;

    /// Which of the buttons opens the popup; any index outside them for none.
    virtual int DropDownButtonIndex() const { return 0; }

    // In pixels; 0 leaves it to the popup.
    int PopupWidth = 0;
    int PopupHeight = 0;
    int PopupMinWidth = 0;
    int PopupMinHeight = 0;
    Qt::Alignment PopupAlignment = Qt::AlignLeft;

    TEditEvent OnInitPopup; ///< Before the popup is sized.
    TEditEvent OnPopup;
    TEditEvent OnCloseUp; ///< After the popup has closed and its choice was taken.
};

class TDropDownEdit : public TTextEdit {
    Q_OBJECT

public:
    TDropDownEdit(std::shared_ptr<TDropDownEditProperties> properties, QWidget* parent);
    ~TDropDownEdit() override;

    TDropDownEditProperties& Properties() const
    {
        return static_cast<TDropDownEditProperties&>(TTextEdit::Properties());
    }

    /// Created at first use.
    TEditPopupWindow& PopupWindow();

    bool DroppedDown() const { return FIsDroppedDown; }
    void SetDroppedDown(bool droppedDown);

    /// The user asks for the popup. Does nothing unless CanDropDown.
    virtual void DropDown();

    /// Does nothing while the popup is closed.
    virtual void CloseUp(TCloseUpReason reason);

    /// The editing value when the popup last opened; Unassigned before that.
    const QVariant& OldValue() const { return FOldValue; }

    /// Whether a click there opens the popup.
    bool IsDropDownArea(const QPoint& point) const;

protected:
    virtual TEditPopupWindow* CreatePopupWindow() { return new TEditPopupWindow(*this); }
    virtual bool CanDropDown() { return true; }

    /// Opens the popup unless it is open: DoInitPopup, then the window, then OnPopup.
    void ShowPopup();

    /// Prepares the popup's control. An override calls this first, which calls OnInitPopup.
    virtual void DoInitPopup();

    /// Takes what the popup has chosen, which has just closed with crEnter or crTab.
    virtual void TakePopupValue() { }

    /// Tells of the popup that has just closed: this calls OnCloseUp.
    virtual void DoCloseUp();

    void KeyDown(QKeyEvent& key) override;
    void DoButtonDown(int index) override;
    void DoFocusLost() override;
    bool KeepsFocus(Qt::FocusReason reason) const override;
    bool InnerEvent(QEvent& event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool IsClickToDropDown() const { return !ReadOnly() && !IsTextEditable(); }

    TEditPopupWindow* FPopupWindow = nullptr;
    QVariant FOldValue;
    bool FIsDroppedDown = false;
};

} // namespace korvale
