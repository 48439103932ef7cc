#pragma once

// Shows a task dialog: the operating system's where there is one, else a form of our own with the same results.
// It keeps its settings between calls. For the user-interface thread only.

#include "controls/base/ModalResult.h"
#include "controls/dialogs/TaskDialogTypes.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>

namespace korvale {

class TnvMessageForm;
enum class TNativeDialogElement;

class TnvCustomTaskDialog : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~TnvCustomTaskDialog() override;

    /// Waits for the user and returns the closing button's number; custom button n has mrFirstCustom + n.
    /// Close gives mrClose in the system's dialog and mrAbort in our own.
    int Execute();

    /// Empties the texts, buttons, icons and options.
    void Clear();

    // For a dialog that is shown. In our own form a small number is a common button's position, from 1; a number
    // beyond the last position is its result.
    void ClickButton(int buttonID);
    void EnableButton(int buttonID, bool enabled);

    // A dialog that is shown follows these four.
    const QString& Instruction() const { return FInstruction; }
    void SetInstruction(const QString& text);
    const QString& Content() const { return FContent; }
    void SetContent(const QString& text);
    const QString& ExpandedText() const { return FExpandedText; }
    void SetExpandedText(const QString& text);
    const QString& Footer() const { return FFooter; }
    void SetFooter(const QString& text);

    static QString Version() { return QStringLiteral("1.3.0.0"); }

    QString Title;
    TTaskDialogIcon Icon = TTaskDialogIcon::tiBlank;
    QImage CustomIcon;
    TTaskDialogFooterIcon FooterIcon = TTaskDialogFooterIcon::tfiBlank;
    TTaskDialogOptions Options;
    TCommonButtons CommonButtons;
    QStringList CustomButtons;
    int DefaultButton = 0; ///< 0 lets the dialog choose; with -1 our own form has none, and no button is a tab stop.
    QStringList RadioButtons;
    int DefaultRadioButton = FirstRadioButton;
    QString VerificationText;
    QString ExpandControlText; ///< The toggle's caption while the details are shown.
    QString CollapsControlText; ///< And while they are hidden.
    int ProgressBarMin = 0;
    int ProgressBarMax = 100;

    TTaskDialogPosition DialogPosition = TTaskDialogPosition::dpScreenCenter;
    bool ApplicationIsParent = true; ///< The active window, not the owner's, is the dialog's parent.
    quintptr ModalParent = 0; ///< A window handle; the system's dialog prefers it to both.

    TNonNativeDialog NonNativeDialog = TNonNativeDialog::nndAuto;
    int NonNativeMinFormWidth = 350;
    TTDButtonStyle ButtonStyle = TTDButtonStyle::bsNorvane;
    bool CustomButtonsToExpanded = false; ///< Our own form shows the custom buttons with the details.

    std::function<void()> OnDialogCreated;
    std::function<void(bool& canClose)> OnDialogClose; ///< ModalResult holds the button's number.
    TTaskDialogButtonClickEvent OnDialogButtonClick; ///< Our own form reports only custom buttons.
    TTaskDialogButtonClickEvent OnDialogRadioClick;
    std::function<void(const QString& href)> OnDialogHyperlinkClick; ///< Without it the desktop opens an address.
    std::function<void(bool checked)> OnDialogVerifyClick;
    std::function<void()> OnDialogTimer;
    std::function<void(int& position, TTaskDialogProgressState& state)> OnDialogProgress;

    quintptr hWnd = 0; ///< The system's dialog, while it is shown.
    TModalResult ModalResult = mrNone;
    int RadioButtonResult = 0;
    bool VerifyResult = false;

protected:
    // How our own form makes and drives its push buttons. The five that take one ignore any but a TnvcxButton.
    virtual QWidget* CreateButton(QWidget* owner);
    virtual void SetButtonCaption(QWidget* button, const QString& caption);
    virtual void SetButtonCancel(QWidget* button, bool isCancel);
    virtual void SetButtonDefault(QWidget* button, bool isDefault);
    virtual void SetButtonModalResult(QWidget* button, TModalResult result);
    virtual TModalResult GetButtonModalResult(QWidget* button) const;

private:
    friend class TMessageFormButtons;
    friend class TNativeDialogDriver;
    friend class TnvMessageForm;

    int ExecuteOwnForm();
    void SetText(QString& field, const QString& text, TNativeDialogElement element);
    QWidget* ParentWindow() const;

    // What both dialogs do alike.
    bool CanClose(TModalResult result);
    void FollowLink(const QString& href) const;

    QString FInstruction;
    QString FContent;
    QString FExpandedText;
    QString FFooter;
    QPointer<TnvMessageForm> FDialogForm;
};

/// The two characters backslash and "n" stand for a line break in most of a task dialog's texts.
QString WithLineBreaks(QString text);

/// Makes every task dialog, the message dialogs among them, show our own form, as nndAlways does for one. For a host
/// that takes pictures of its widgets, which the system's dialog is not.
void ShowOwnTaskDialogsOnly(bool isOn);

} // namespace korvale
