#pragma once

// The forms organiser. It lists the managed forms in the order of their activation, the latest last, puts them into the
// workspace that the host names, and activates, hides and closes them there. For the main thread only.
//
// Any call into a form may close that form or another, so the lists hold guarded pointers and loops run over copies.
//
// Its sources: FactoriesComponentList.cpp (the lists), FormEvents.cpp, FormActivation.cpp and FormWorkspace.cpp.

#include "controls/helpers/Links.h"
#include "forms/factory/FormClass.h"
#include "forms/form/MainModalForm.h"

namespace korvale {

class TScrollBox;

using TFormRefs = QList<QPointer<TMainModalForm>>;

class TFactoriesComponentList : public QObject {
    Q_OBJECT

public:
    /// Marks a list, which may be null, as working: it then ignores most events and requests.
    class TBusy {
    public:
        explicit TBusy(TFactoriesComponentList* list);
        ~TBusy();
        Q_DISABLE_COPY_MOVE(TBusy)

    private:
        QPointer<TFactoriesComponentList> FList;
    };

    using QObject::QObject;
    /// Frees the custom and additional forms that have keepable owners.
    ~TFactoriesComponentList() override;

    bool Working() const { return FIsWorkingCount > 0; }

    // The lists

    int Count() const { return int(FForms.size()); }
    /// Null outside the list.
    TMainModalForm* Items(int index) const { return FForms.value(index); }
    int IndexOf(const TMainModalForm* form) const { return int(FForms.indexOf(form)); }
    const TFormRefs& Forms() const { return FForms; }
    /// The forms that are neither managed nor of an additional class.
    const TFormRefs& CustomForms() const { return FCustomForms; }
    const TFormRefs& AdditionalForms() const { return FAdditionalForms; }
    const TFormRefs& HiddenForms() const { return FHiddenForms; }
    const TFormRefs& ClosedForms() const { return FClosedForms; }
    const TFormRefs& DeactivatedForms() const { return FDeactivatedForms; }

    /// Moves the form to the end of the lists in which it belongs. Its index among the managed forms, else -1.
    int Add(QObject* component);
    void Insert(int index, TMainModalForm& form);
    /// Takes the form out of all lists but that of the deactivated ones.
    void Extract(const TMainModalForm* form);
    /// The same, and the form is managed no more.
    void Remove(TMainModalForm& form);
    /// Drops the entries of forms that have been freed.
    void ClearNIL();

    /// Forms of such a class are managed even if no factory made them, and CloseAndFreeForm only closes them.
    static void AddAdditionalFormClass(const TFormClass* formClass);
    static bool ISAdditionalFormClass(const QObject* form);

    // The last selectable form; the last of those that are managed and not modal; the last but for the last entry.
    TMainModalForm* LastActiveForm();
    TMainModalForm* LastActiveMDIForm();
    TMainModalForm* PreviousActiveForm();
    /// The embedded form whose caption is active.
    TMainModalForm* ActivatedForm() const { return FActivatiedForm; }
    /// Brings `forms` up to date with the visible forms that stand by themselves and are not modal.
    void GetParentForms(TFormRefs& forms) const;

    // What a form tells of its life

    void Creation(TMainModalForm& form);
    void Destruction(TMainModalForm& form);
    void VisibleChanging(TMainModalForm& form);
    void Showing(TMainModalForm& form);
    void ShowingModal(TMainModalForm& form);
    void BeforeActivate(TMainModalForm& form);
    void Activation(TMainModalForm& form);
    /// Deactivates the activated form in favour of `current`.
    void Deactivate(const TMainModalForm* current);
    void Deactivation(TMainModalForm& form);
    void Hiding(TMainModalForm& form);
    void Closure(TMainModalForm& form, TCloseAction action);
    static void FormCaptionChanged(const TMainModalForm& form);
    static void ModalFormStartedFrom(TMainModalForm& form) { form.RepaintCaption(false); }

    // Activation and closing

    /// False if there is nothing to do: the form is the activated one, the list is working, or this is MDI mode.
    bool Activate(TMainModalForm* form, bool focusForm);
    /// Forward to the form that was active longest ago, backward to the one before. Null if there is none.
    TMainModalForm* SelectNextForm(bool backward);
    /// Closes and frees the visible forms with keepable owners, but for `except` and those that refuse to close.
    void CloseAll(TMainModalForm* except = nullptr);
    void DeactivateForm(TMainModalForm* form);
    void EnableDisableForms(bool enable) const;
    /// The control is to get the focus whenever its embedded form is activated.
    void SetFocusOnActivate(QWidget* control) const;

    // The workspace

    /// A TScrollBox or a TnvcxPageControlForms; null until the host has named one.
    QWidget* ParentCurrent() const { return FParentCurrent.WinControl(); }
    /// Null stands for the current workspace.
    void ChangeParent4Form(TMainModalForm& form, QWidget* parent = nullptr);
    /// Makes `parent` the workspace. With `showHideDesktop` the visible forms only move there, as they are.
    void ChangeParent4AllForms(QWidget* parent, bool showHideDesktop = false);
    /// Puts all embedded forms out of sight, or brings them back.
    void ShowHideDesktop(bool onlyHide);
    bool IsDesktopShown() const { return FIsDesktopShown; }
    /// Background forms, and behind them whatever else the workspace holds.
    void SendBackgroundToBack() const;
    void ScaleForms(int percent) const;
    /// Shows the form anew, or takes it out of the workspace if it has opted out. Returns its index.
    int InitializeFormType(TMainModalForm& form);
    /// A form that has been put outside the workspace is managed no more, unless its parameters insist.
    void FactoryParentCheck(TMainModalForm& form) const;
    /// The tab or the scroll box of the workspace in which the form is.
    static QWidget* GetFactoryParent(const TMainModalForm& form);
    /// Whether the control is, or is in, something that can be a workspace.
    bool ISFactoryParent(const QWidget* parent) const;
    void ParentResize() { }
    void ShowHideWidgets() { }

private:
    friend void ActivateForm(TMainModalForm* form, bool focus);

    TMainModalForm* LastSelectable(qsizetype end, bool managedOnly) const;
    bool IsModalFormOpen(const TMainModalForm* except = nullptr) const;
    bool IsWorkspaceTab(const QWidget* control) const;
    void ExtractForeignForms(const TMainModalForm* except);
    void FreeUnmanagedForms(const TMainModalForm* except);
    void CloseManagedForms(TMainModalForm* except);
    static void SetWorkingSet(bool isRaised);

    void HideTab(const TMainModalForm& form);
    void EnsureActivated(TMainModalForm& form);
    void SetWorkspace(QWidget* parent);
    void ToggleDesktop(TScrollBox& box);
    void MoveSelectableForms(QWidget* parent);
    QWidget* Container() const;

    TFormRefs FForms;
    TFormRefs FAdditionalForms;
    TFormRefs FHiddenForms;
    TFormRefs FClosedForms;
    TFormRefs FCustomForms;
    TFormRefs FDeactivatedForms;
    QPointer<TMainModalForm> FActivatiedForm;

    TWinControlLink FParentCurrent;
    TWinControlLink FParentScroll;
    TWinControlLink FParentPGC;
    QPointer<QWidget> FBackGround; ///< Holds the forms of a scroll box while the desktop is shown.
    QPoint FScrollPosition; ///< As it was before that.
    bool FIsDesktopShown = false;
    int FIsWorkingCount = 0;
};

/// Brings the form into view and to the front. With `focus` an embedded form also becomes the activated one.
/// Does nothing in MDI mode.
void ActivateForm(TMainModalForm* form, bool focus);

/// Tells whether the form is gone. One that refuses to close stays; so does one that is modal or of an additional
/// class, until its closing frees it.
bool CloseAndFreeForm(TMainModalForm* form, bool processMessages);

} // namespace korvale
