#pragma once

// The base of every window: its life cycle, modal results, and the keys that no control wanted.
// Unlike a plain QDialog it closes on Escape only through a cancel button.

#include "controls/base/EventGuard.h"
#include "controls/base/Loading.h"
#include "controls/base/ModalResult.h"

#include <QDialog>

#include <memory>

namespace korvale {

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

/// A control that answers keys meant for the whole form, as default and cancel buttons do.
class IDialogKeyTarget {
public:
    virtual ~IDialogKeyTarget() = default;

    /// Offered a key that the focused control left alone, while visible and enabled. True ends the search.
    virtual bool HandleDialogKey(const QKeyEvent& key) = 0;
};

class TForm : public TGuarded<QDialog>, public ILoadable {
    Q_OBJECT

public:
    explicit TForm(QWidget* owner = nullptr);

    /// Runs Loaded on the controls and the form, then DoCreate, once. CreateForm calls it; for a form that was
    /// constructed directly it runs just before the first show.
    void FinishCreation();

    /// Shows the form and waits for a result other than mrNone. The close box gives mrCancel.
    TModalResult ShowModal();
    bool IsShownModally() const { return FIsShownModally; }

    /// A result other than mrNone closes a modal form when the current event has been handled, so a click handler can
    /// still take it back. If closing is refused, the result returns to mrNone.
    void SetModalResult(TModalResult result);
    TModalResult ModalResult() const { return FModalResult; }

    /// Asks CloseQuery and DoClose, then acts. A modal form closes with mrCancel.
    void Close();
    virtual bool CloseQuery();

    std::function<void(bool& canClose)> OnCloseQuery;
    std::function<void(TCloseAction& action)> OnClose;
    std::function<void()> OnShow;

    void setVisible(bool visible) override;
    void accept() override;
    void reject() override;

protected:
    void Loaded() override { }
    virtual void DoCreate() { }
    virtual void DoShow();
    virtual void DoClose(TCloseAction& action);
    virtual void Activate() { }
    virtual void Deactivate() { }

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TCloseAction AskToClose();
    void CloseModal();
    bool OfferDialogKey(const QKeyEvent& key);

    TModalResult FModalResult = mrNone;
    bool FIsCreated = false;
    bool FIsShownModally = false;
    bool FIsAskingToClose = false;
};

/// Constructs a form and finishes its creation.
template <typename TFormClass, typename... TArguments>
std::unique_ptr<TFormClass> CreateForm(TArguments&&... arguments)
{
    auto form = std::make_unique<TFormClass>(std::forward<TArguments>(arguments)...);
    form->FinishCreation();
    return form;
}

/// The outermost form around a control within its window, or the control itself if that is the form.
TForm* GetParentForm(QWidget* control);

/// The innermost form around a control, which differs from GetParentForm for a form shown inside another.
TForm* GetOwnerForm(QWidget* control);

} // namespace korvale
