/*
 * Keeps a task dialog's settings and chooses who shows them: the native driver or the program's
 * own form. While the own form exists, FDialogForm points to it and changes of text or buttons go
 * there; otherwise they are sent to the window in hWnd. Both ways of showing share CanClose and
 * FollowLink, so closing and links behave alike. The virtual button methods at the end let a
 * descendant supply another kind of push button for the own form.
 */
#include "controls/dialogs/TaskDialog.h"

#include "common/lib/Shell.h"
#include "controls/buttons/Button.h"
#include "controls/dialogs/NativeDialogDriver.h"
#include "controls/dialogs/form/MessageForm.h"
#include "platform/Literals.h"
#include "platform/Owner.h"

#include <QApplication>
#include <QScopeGuard>

namespace korvale {

using enum TNativeDialogElement;

namespace {

// Shared by all dialogs and read at the start of Execute, so a change leaves a dialog that is
// already shown as it is.
bool IsOwnFormOnly = false;

} // namespace

TnvCustomTaskDialog::~TnvCustomTaskDialog()
{
    // The guarded pointer is null if the form has already gone with its parent, and deleting null
    // does nothing.
    delete FDialogForm;
}

int TnvCustomTaskDialog::Execute()
{
    if (NonNativeDialog == TNonNativeDialog::nndAuto && !IsOwnFormOnly && HasNativeTaskDialog())
        return TNativeDialogDriver(*this).Execute();
    return ExecuteOwnForm();
}

int TnvCustomTaskDialog::ExecuteOwnForm()
{
    // The parent window may be freed, and the form with it, while the user decides.
    const QPointer<TnvMessageForm> form = FDialogForm = new TnvMessageForm(*this, ParentWindow());
    // Frees the form on every way out, an exception included. It uses the local pointer, not the
    // member, because a handler may destroy this object too. Once the form is gone, FDialogForm
    // reads null and the setters turn to hWnd again.
    const auto release = qScopeGuard([&] { delete form; });
    if (OnDialogCreated)
        OnDialogCreated();
    // OnDialogCreated may have closed the parent window and so freed the form; that counts as a
    // cancel.
    if (!form)
        return mrCancel;
    return form->Execute();
}

// The owner's top-level window is used only if ApplicationIsParent is off and the owner is a
// widget. In all other cases the application's current window is taken, or null if there is none.
QWidget* TnvCustomTaskDialog::ParentWindow() const
{
    if (const auto* owner = qobject_cast<QWidget*>(OwnerOf(this)); owner && !ApplicationIsParent)
        return owner->window();
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    // A modal window blocks the others, so it goes before the active one.
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
}

// Writes the fields directly and not through SetText, so a dialog that is shown does not follow.
// Event handlers, parent settings, position, progress limits and the last ModalResult and
// RadioButtonResult are kept.
void TnvCustomTaskDialog::Clear()
{
    CommonButtons = {};
    CustomButtons.clear();
    RadioButtons.clear();
    Icon = TTaskDialogIcon::tiBlank;
    FooterIcon = TTaskDialogFooterIcon::tfiBlank;
    CustomIcon = {};
    for (QString* text : {&Title, &FInstruction, &FContent, &FFooter, &FExpandedText, &VerificationText,
             &ExpandControlText, &CollapsControlText})
        text->clear();
    DefaultRadioButton = FirstRadioButton;
    DefaultButton = 0;
    Options = {};
    VerifyResult = false;
}

void TnvCustomTaskDialog::ClickButton(int buttonID)
{
    if (FDialogForm)
        FDialogForm->ClickButton(buttonID);
    else
        SendToNativeTaskDialog(hWnd, TNativeDialogMessage::tdmClickButton, quintptr(buttonID));
}

void TnvCustomTaskDialog::EnableButton(int buttonID, bool enabled)
{
    if (FDialogForm)
        FDialogForm->EnableButton(buttonID, enabled);
    else
        SendToNativeTaskDialog(hWnd, TNativeDialogMessage::tdmEnableButton, quintptr(buttonID), enabled);
}

void TnvCustomTaskDialog::SetInstruction(const QString& text)
{
    SetText(FInstruction, text, tdeMainInstruction);
}

void TnvCustomTaskDialog::SetContent(const QString& text)
{
    SetText(FContent, text, tdeContent);
}

void TnvCustomTaskDialog::SetExpandedText(const QString& text)
{
    SetText(FExpandedText, text, tdeExpandedInformation);
}

void TnvCustomTaskDialog::SetFooter(const QString& text)
{
    SetText(FFooter, text, tdeFooter);
}

// The common path of the four text setters. An unchanged text returns early, which spares a shown
// dialog the update.
void TnvCustomTaskDialog::SetText(QString& field, const QString& text, TNativeDialogElement element)
{
    if (field == text)
        return;
    field = text;
    // The form reads the new text from the fields itself. The system's dialog gets it converted as
    // in the driver's configuration, where the expanded text alone keeps a backslash and "n" as
    // they are.
    if (FDialogForm)
        FDialogForm->UpdateDialog();
    else
        SetNativeTaskDialogText(hWnd, element, element == tdeExpandedInformation ? text : WithLineBreaks(text));
}

// The result is stored before the handler runs, because the handler learns from ModalResult which
// button was pressed. It stays stored even if the handler refuses to close.
bool TnvCustomTaskDialog::CanClose(TModalResult result)
{
    bool canClose = true;
    ModalResult = result;
    if (OnDialogClose)
        OnDialogClose(canClose);
    return canClose;
}

// A handler replaces the default entirely. Without one, a target lacking "://", such as a bare
// word, does nothing.
void TnvCustomTaskDialog::FollowLink(const QString& href) const
{
    if (OnDialogHyperlinkClick)
        OnDialogHyperlinkClick(href);
    else if (href.contains(u"://"))
        TnvShell::OpenAddress(href);
}

// A descendant that returns another widget class here must override the five methods below as
// well: their casts would give null, the caption would stay unset and the result would read
// mrNone.
QWidget* TnvCustomTaskDialog::CreateButton(QWidget* owner)
{
    return new TnvcxButton(owner);
}

void TnvCustomTaskDialog::SetButtonCaption(QWidget* button, const QString& caption)
{
    if (auto* ours = qobject_cast<TnvcxButton*>(button))
        ours->SetCaption(caption);
}

void TnvCustomTaskDialog::SetButtonCancel(QWidget* button, bool isCancel)
{
    if (auto* ours = qobject_cast<TnvcxButton*>(button))
        ours->Cancel = isCancel;
}

void TnvCustomTaskDialog::SetButtonDefault(QWidget* button, bool isDefault)
{
    if (auto* ours = qobject_cast<TnvcxButton*>(button))
        ours->Default = isDefault;
}

void TnvCustomTaskDialog::SetButtonModalResult(QWidget* button, TModalResult result)
{
    if (auto* ours = qobject_cast<TnvcxButton*>(button))
        ours->ModalResult = result;
}

TModalResult TnvCustomTaskDialog::GetButtonModalResult(QWidget* button) const
{
    const auto* ours = qobject_cast<TnvcxButton*>(button);
    return ours ? ours->ModalResult : mrNone;
}

// Changes its own copy, so the caller's text stays. The four characters a\nb become three, with a
// real line feed in the middle.
QString WithLineBreaks(QString text)
{
    return text.replace(u"\\n"_s, u"\n"_s);
}

void ShowOwnTaskDialogsOnly(bool isOn)
{
    IsOwnFormOnly = isOn;
}

} // namespace korvale
