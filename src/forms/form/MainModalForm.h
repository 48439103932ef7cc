#pragma once

// The base of every form of the business system. It has a caption bar of its own, takes its parameters from the factory
// that creates it, receives exchanges, and tells the organiser of its life so that it can live in a workspace.
//
// A descendant's constructor takes the owner, and builds the layout on nvMainPanel. What needs the finished object
// (DoInit, DoIntegration) follows in FinishCreation, which a factory calls at once. Closing frees a form, and so may
// the organiser: create it with `new` or by a factory, and hold it by a QPointer.
//
// Its sources: MainModalForm.cpp (creation and destruction), MainModalFormShow.cpp and MainModalFormParent.cpp.

#include "controls/base/Form.h"
#include "controls/skin/SkinInfo.h"
#include "forms/exchange/DataExchgFunc.h"
#include "forms/form/FormPlacement.h"

#include <new>

class QIODevice;
class QMdiSubWindow;

namespace korvale {

class TCaptionBar;
class TFactoriesComponentList;
class TFormCommands;
class TNavigationLog;
class TNavigator3;
class TnvcxTabSheet;
class TnvcxTreeList;
class TResizeControl;
class TSkinFormController;

class TMainModalForm : public TForm, public InvSkinSupport {
    Q_OBJECT
    Q_PROPERTY(QString AcKey READ AcKey)
    Q_PROPERTY(bool ResizeOnTab MEMBER ResizeOnTab)

public:
    /// A parameter exchange may stand in the owner's place; the owner is then its OwnerSet.
    explicit TMainModalForm(QObject* owner);
    ~TMainModalForm() override;

    /// Whoever deletes a form, DoFinalization runs first, while the descendant is still whole.
    static void operator delete(TMainModalForm* form, std::destroying_delete_t);
    // With a deallocation function of its own a class needs the matching ones too.
    static void* operator new(size_t size);
    static void operator delete(void* memory);
    static void* operator new(size_t, void* place) { return place; }
    static void operator delete(void*, void*) { }

    /// Ends the form's life now: it is finalized and leaves the screen and the organiser. The object itself goes when
    /// control is back in the event loop, so the form's own code may be running.
    void Free();
    bool IsFreed() const { return FIsFreed; }
    /// Freed, or closed and about to be.
    bool IsDestroying() const { return FIsFreed || FIsReleased; }

    // Exchange

    TnvDataExchgFuncDB& Exchg() const { return GetExchg(); }
    /// The creation parameters, which are read-only.
    TnvDataExchgParamDB& Params() const { return Exchg().Params(); }
    /// An override takes its data and calls this, which handles ceControlKeepAspect.
    virtual void ReceiveExchange(TnvDataExchg& data);

    // Caption

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    /// CaptionChg replaces the caption, CaptionAdd is appended to it.
    void ApplyCaptionParams(const TnvDataExchgParam& params);
    virtual void RepaintCaption(bool isActive);
    bool IsTouchScreen() const { return FIsTouchScreen; }
    virtual void SetIsTouchScreen(bool isTouchScreen);
    void nvOpenHelpWeb(const QString& address) const;
    /// Shows the help topic of HelpContext.
    void btnRulesClick() const;

    // Where it is shown

    /// The control that the form was put into; null for a window and for an MDI child.
    QWidget* Parent() const;
    /// The form stays as visible as it was. A tab that it leaves is freed.
    void SetParent(QWidget* parent);
    /// The tab of the forms page control that holds the form, if one does.
    TnvcxTabSheet* TabSheet() const;
    bool IsMDIChild() const { return SubWindow() != nullptr; }
    /// Does nothing outside MDI mode.
    void SetMDIChild(bool isChild);
    TFormPlacement& Placement() const { return *FPlacement; }
    void BringToFront();
    /// Scales the form with its controls and their fonts.
    void ScaleBy(int numerator, int denominator);

    /// Whether it has been shown and not hidden, whatever has become of the controls around it.
    bool Visible() const { return FIsVisible; }
    bool IsModal() const { return FIsModal; }
    /// Whether it has ever been shown.
    bool IsShown() const { return FIsShown; }
    void setVisible(bool visible) override;
    /// The heart of ShowModal. Afterwards the form can be read until control is back in the event loop.
    int exec() override;

    // Focus

    QWidget* FocusOnActivate() const { return FFocusOnActivate; }
    /// Ignored for a control whose outermost form is another.
    void SetFocusOnActivate(QWidget* control);
    /// Focuses the control that had the focus last, or else the first.
    void SetFocus();

    /// If the key is Enter and `enabled` holds, the focus is to move on once the key has been handled, and the result
    /// is true. It stays in a memo, in a grid, and in an open drop-down unless `dropDownNextField` holds.
    static bool NavigateWithEnter(int key, Qt::KeyboardModifiers shift, bool enabled, bool dropDownNextField);
    /// The same, even from within NavigateWithEnter.
    static bool NavigateWithEnter2(int key, Qt::KeyboardModifiers shift, bool enabled, bool dropDownNextField);

    // What descendants show and print

    QString AcKey() const { return GetAcKey(); }
    TNavigator3* Navigator() const { return GetNavigator(); }
    TnvcxTreeList* TreeList() { return GetTreeList(); }
    virtual QString GetFormIdent() const { return objectName(); }
    virtual QString GetPDFFileName() const;
    virtual std::unique_ptr<QIODevice> GetPDFStream();
    virtual bool PrintExportToFile(QObject* sender, const QString& exportFile, const QString& exportKey);
    virtual bool PrintExportToFile(const TFormExportData& exportData);
    bool PrintExportToFilePelko(
        QObject* sender, const QString& exportFile, const QString& exportKey, const QString& report);
    static void Print(const QString& /*templateName*/, const QString& /*docType*/, int /*userId*/) { }
    static QObject* GetNvReport(const QString& /*templateName*/, const QString& /*docType*/, int /*userId*/)
    {
        return nullptr;
    }

    /// The component that takes the controls which are added to the form later; the form unless one was set.
    QObject* GetChildParent() { return FChildParent ? FChildParent.data() : this; }
    void SetChildParent(QObject* parent) { FChildParent = parent; }

    /// The organiser's list at the time of creation; null if the factories were suspended then.
    TFactoriesComponentList* FormsList() const;
    TResizeControl& Resizer() const { return *FResizeAspect; }
    TNavigationLog& NavigationLog() const { return *FNavigationLog; }
    void SetSkinInfo(const TnvSkinInfo& skinInfo) override;

    TCaptionBar* pCaption = nullptr;
    QWidget* nvMainPanel = nullptr;
    /// The common actions and the popup menus.
    TFormCommands* alCommon = nullptr;

    int HelpContext = 0;
    bool ResizeOnTab = true;
    bool DropDownNextField = false;
    QString PelkoFormName;

protected:
    virtual void DoInit() { }
    /// Lets the host run its integrations, unless the parameters say otherwise.
    virtual void DoIntegration();
    virtual void DoFinalization() { }
    virtual void DoCreatedDirectly(bool /*value*/) { }
    virtual void AfterActivate() { }
    virtual void AfterDisplay() { }

    virtual TnvDataExchgFuncDB& GetExchg() const { return *FDataExchange; }
    virtual QString GetAcKey() const { return {}; }
    virtual TNavigator3* GetNavigator() const { return nullptr; }
    /// The first in the form.
    virtual TnvcxTreeList* GetTreeList();
    virtual bool DoPrintExportToFile(QObject* /*sender*/, const QString& /*exportFile*/, const QString& /*exportKey*/)
    {
        return false;
    }
    virtual bool DoPrintExportToFile(const TFormExportData& /*exportData*/) { return false; }

    virtual void UpdateCaption();
    virtual void LayoutCaption();
    virtual void ApplyTouchScreenLayout();
    virtual void Resize();
    virtual void VisibleChanging();
    virtual void DoHide();
    /// Sees each key before the focused control does. True keeps it from the control.
    virtual bool KeyDown(const QKeyEvent& key);

    void DoCreate() final;
    void DoShow() override;
    /// The form is freed unless OnClose chooses another action.
    void DoClose(TCloseAction& action) final;
    void Activate() override;
    void Deactivate() override;

    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TFactoriesComponentList;
    friend class TFormInput;

    void TakeParameters(QObject* owner);
    void BuildLayout();
    void WriteFormSettings();
    void Rename(const QString& name);
    void ApplyUserSkin();
    void AfterConstruction();
    void BeforeDestruction() noexcept;

    void Show();
    void Hide();
    void PrepareWindow();
    void AnnounceShown();
    void ShowWidget(bool visible);
    void UpdateSkinController();
    void ResizeContents();

    QMdiSubWindow* SubWindow() const;
    void MoveInto(QWidget* container);
    void LeaveSubWindow();
    void FreeTab(TnvcxTabSheet& sheet);

    TnvDataExchgFuncDB* FDataExchange;
    TFormPlacement* FPlacement = nullptr;
    TResizeControl* FResizeAspect = nullptr;
    std::unique_ptr<TNavigationLog> FNavigationLog;
    QPointer<QObject> FFormsList;
    QPointer<QObject> FSkinController;
    QPointer<QObject> FTreeList;
    QPointer<QObject> FChildParent;
    QPointer<QWidget> FFocusOnActivate;
    TnvSkinInfo FSkinInfo;
    TDateTime FCreationStart;
    int FScaledHeight = 0; ///< The height for which fmrScale last scaled the controls.

    bool FIsConstructed = false;
    bool FIsVisible = false;
    bool FIsShown = false;
    bool FIsModal = false;
    bool FIsMoving = false; ///< Qt hides and shows a widget that changes its parent; that is no event of the form's.
    bool FIsReleased = false;
    bool FIsFreed = false;
    bool FIsCaptionActive = false;
    bool FIsTouchScreen = false;
};

} // namespace korvale
