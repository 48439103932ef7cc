/*
 * Carries a form from construction to destruction. The constructor takes the parameters and builds
 * the frame; DoCreate then names, skins and initialises the form and only at its end marks it
 * constructed. Free and delete both lead to BeforeDestruction, which runs its work once, while the
 * form is still whole, and leaves out finalization if creation didn't finish. The parameters in
 * the data exchange are shared by all these steps and decide name, caption, owner and
 * integrations.
 */
#include "forms/form/MainModalForm.h"

#include "common/ui/DisplayHelp.h"
#include "component/nvdatabase/functions/StdProc.h"
#include "controls/containers/TreeList.h"
#include "controls/skin/SkinFormController.h"
#include "controls/skin/SkinManager.h"
#include "controls/skin/user/SkinController.h"
#include "forms/factory/AllFactories.h"
#include "forms/form/CaptionBar.h"
#include "forms/form/FormCommands.h"
#include "forms/form/NavigationLog.h"
#include "forms/host/FormsHost.h"
#include "forms/host/Frame.h"
#include "forms/resize/ResizeControl.h"
#include "forms/timing/MeasureTime.h"
#include "lookup/combo/LookupComboBox.h"
#include "lookup/globals/LookupGlobals.h"
#include "platform/Clock.h"
#include "platform/Owner.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace korvale {

namespace {

using enum TParamTyp;
using enum TMeasureTimeBase::TMeasureTimeAddId;

constexpr QSize ClientSize(735, 526);
constexpr TColor MainPanelColor = 15065304;

class TMainPanel : public QWidget, public InvSkinSupport {
public:
    TMainPanel()
    {
        setObjectName(u"nvMainPanel"_s);
        setBackgroundRole(QPalette::Window);
        setAutoFillBackground(true);
        // Keeps the sizing cursor of the form's border from showing over the panel.
        setCursor(Qt::ArrowCursor);
        TnvSkinManager::AddSpecialControl(this);
    }

    // Without a skin the panel has its fixed colour; with one, the fresh palette drops that colour
    // again.
    void SetSkinInfo(const TnvSkinInfo& skinInfo) override
    {
        QPalette colors;
        if (!skinInfo.GetEnabled())
            colors.setColor(QPalette::Window, ToQColor(MainPanelColor));
        setPalette(colors);
    }
};

/// "frmOrders" for "frmOrders_12", unless the parameters name the form.
QString BaseName(const TMainModalForm& form)
{
    if (form.Params().IsExchg(epFormNameNew))
        return form.Params().FormName();
    static const QRegularExpression runningNumber(u"_[0-9]+$"_s);
    // objectName returns a copy, so the form keeps its name.
    return form.objectName().remove(runningNumber);
}

/// A component's own components go before it. Another form sees to its frames itself.
void FinalizeFrames(const QObject& owner)
{
    const QObjectList components = ComponentsOf(&owner);
    // Finalizing one frame may destroy others, so the list is copied into guarded pointers before
    // the walk.
    for (const QPointer<QObject>& component : QList<QPointer<QObject>>(components.begin(), components.end())) {
        if (!component || qobject_cast<TMainModalForm*>(component))
            continue;
        FinalizeFrames(*component);
        // The recursion may have destroyed this component too; the cast then gives null and the
        // frame is skipped.
        if (auto* frame = dynamic_cast<InvFrame*>(component.data()))
            Guarded([frame] { frame->DoFinalization(); });
    }
}

} // namespace

// The owner isn't passed to the base class because it may be a request with parameters, which
// names the real owner.
TMainModalForm::TMainModalForm(QObject* owner)
    : FDataExchange(new TnvDataExchgFuncDB(this))
    , FNavigationLog(std::make_unique<TNavigationLog>(*this))
    , FFormsList(CurrentFormsList())
    , FCreationStart(Now())
{
    // It watches the form's events from the start, so the other members must be there.
    FPlacement = new TFormPlacement(*this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    TakeParameters(owner);
    BuildLayout();
}

// Accepts either a plain owner or a set of parameters. A request is marked as a parameter, copied
// into the form's own set and linked to it, and its OwnerSet then takes the place of the owner.
void TMainModalForm::TakeParameters(QObject* owner)
{
    TnvDataExchgParam& params = Params();
    if (auto* request = qobject_cast<TnvDataExchgParam*>(owner)) {
        request->SetVariable(epIsParameter, true);
        params.Assign(*request);
        params.SetInternalExchgLink(request);
        owner = params.OwnerSet();
    }
    // A form opened without a return control returns to the lookup box that was double-clicked, if
    // there is one.
    if (!params.ReturnControl())
        params.SetReturnControl(CurrentDblClickLookupComboBox());
    params.SetReadOnly(true);
    SetOwner(this, owner);
}

void TMainModalForm::BuildLayout()
{
    alCommon = new TFormCommands(*this);
    pCaption = new TCaptionBar(*this);
    nvMainPanel = new TMainPanel;
    auto* column = new QVBoxLayout(this);
    // Otherwise the layout would force its own minimum size on the form and hinder minimizing and
    // sizing.
    column->setSizeConstraint(QLayout::SetNoConstraint);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(pCaption, 0, Qt::AlignTop);
    column->addWidget(nvMainPanel, 1);
    // The placement has already given the form its border of 4, so the size becomes 743 by 534 and
    // the contents keep 735 by 526.
    resize(ClientSize.grownBy(contentsMargins()));

    FResizeAspect = new TResizeControl(this);
    FResizeAspect->IgnoreControlsAdd({pCaption});
}

// Takes the form through the steps after its constructor. The settings come first because they may
// rename the form, and the list should meet it under its final name. Each call to TMeasureTime
// names the phase that follows it.
void TMainModalForm::DoCreate()
{
    TnvSkinManager::AddSpecialControl(this);
    TnvSkinManager::StoreControls(this);
    WriteFormSettings();

    // Uses the time noted in the constructor, so the time before this method counts as well.
    TMeasureTime::Start(this, u"Prednik (inherited)"_s, FCreationStart, true);
    TMeasureTime::Add(this, u"Nastavitve komponent (FormSettings)"_s, mtiFormInherited, true);
    if (TFactoriesComponentList* list = FormsList())
        list->Creation(*this);
    ApplyUserSkin();
    pCaption->SetIcon(FormsHost()->FormGlyph(ClassNameOf(*this)));

    TMeasureTime::Add(this, u"Nastavitve vsebine (DoInit)"_s, mtiFormDoInit, true);
    DoInit();
    TMeasureTime::Add(this, u"Integracije (DoIntegration)"_s, mtiFormDoIntegration, true);
    DoIntegration();
    TMeasureTime::Add(this, u"Zaključek kreiranja"_s, mtiFormCreateEnd, true);
    // Set only when everything above has succeeded. If a step throws, BeforeDestruction leaves out
    // DoFinalization, which could otherwise meet a form that is half initialised.
    FIsConstructed = true;
    AfterConstruction();
}

void TMainModalForm::WriteFormSettings()
{
    if (objectName().isEmpty())
        setObjectName(ClassNameOf(*this).mid(1));
    TnvDataExchgParam& params = Params();
    // The name and caption are recorded before the parameters alter them. AfterConstruction looks
    // up the form by this recorded name.
    params.ForceVariable(epDFMFormName, objectName());
    params.ForceVariable(epFormCaption, Caption());
    params.ForceVariable(epHelpContext, HelpContext);
    if (params.IsExchg(epFormNameAdd))
        Rename(BaseName(*this) + FormsHost()->FormNameSuffix(params.FormNameAdd()));
    if (params.Singleton())
        Rename(BaseName(*this));
    ApplyCaptionParams(params);
    // Follows the renaming, so that the linked parameters get the name the form ends up with.
    params.MergeToInternalLinks();
    if (params.IsTouchScreen())
        SetIsTouchScreen(true);
}

void TMainModalForm::Rename(const QString& name)
{
    // Updates the parameter together with the object name, because BaseName prefers the parameter.
    Params().ForceVariable(epFormNameNew, name);
    setObjectName(name);
}

// Replacing comes before adding. "Orders" with the change "Invoices" and the addition "2" becomes
// "Invoices 2"; with the addition alone it becomes "Orders 2".
void TMainModalForm::ApplyCaptionParams(const TnvDataExchgParam& params)
{
    if (params.IsExchg(epFormCaptionChg))
        SetCaption(params.CaptionChg());
    if (params.IsExchg(epFormCaptionAdd))
        SetCaption(Trim(Caption() + u' ' + params.CaptionAdd()));
}

void TMainModalForm::ApplyUserSkin()
{
    TnvSkinController& controller = GetSkinController();
    // Must be set before ApplySkin, which uses the same controller.
    if (FIsTouchScreen)
        controller.ExcludedTouchScreen = true;
    controller.ApplySkin(*this);
}

void TMainModalForm::DoIntegration()
{
    const TnvDataExchgParam& params = Params();
    if (params.DoIntegration())
        FormsHost()->RunIntegrations(*this, params.RunSQLMenuFrom(), params.DocType(), ClassNameOf(*this));
}

void TMainModalForm::AfterConstruction()
{
    UpdateCaption();
    FNavigationLog->Start();
    // IndexOf is negative for a form that isn't in the list. Only a listed form that wasn't
    // created by its factory goes on to be shown here and reported to the developer.
    const bool needsFactory = AllFactories().MDIChildExists().IndexOf(Params().DFMFormName()) >= 0;
    if (!needsFactory || Params().FlagOf(epIsFactory))
        return;
    Params().ForceVariable(epCreateVisible, true);
    show();
    DoCreatedDirectly(true);
    DeveloperMessage(0, this,
        u"SV  Developer message: CHANGE: USE Create%1(%2) FUNCTION instead of %1.Create(AOwner)"_s.arg(
            ClassNameOf(*this), objectName()));
}

void* TMainModalForm::operator new(size_t size)
{
    return ::operator new(size);
}

// A delete expression prefers the destroying overload below, which leaves this one to release the
// memory when a constructor throws.
void TMainModalForm::operator delete(void* memory)
{
    ::operator delete(memory);
}

// Takes over the whole of a delete expression so that BeforeDestruction runs before any
// destructor, while the descendant's part still exists. The start of the memory must be found
// before the destructor ends the object.
void TMainModalForm::operator delete(TMainModalForm* form, std::destroying_delete_t)
{
    form->BeforeDestruction();
    void* memory = dynamic_cast<void*>(form);
    form->~TMainModalForm();
    ::operator delete(memory);
}

TMainModalForm::~TMainModalForm()
{
    // Covers a form that is destroyed without a delete expression. After Free or delete it does
    // nothing.
    BeforeDestruction();
    TMeasureTime::Finish(this);
    // Controls that lose the focus or their data as they go must not find the form's members gone.
    ShowWidget(false);
    delete nvMainPanel;
}

// Finalizes the form at once but leaves the memory until the event loop runs, so one of the form's
// own handlers may call this. Hiding can run code that destroys the form, hence the test after it.
void TMainModalForm::Free()
{
    const QPointer<TMainModalForm> self = this;
    hide();
    if (!self)
        return;
    BeforeDestruction();
    deleteLater();
}

void TMainModalForm::BeforeDestruction() noexcept
{
    // The flag is set before the work, so a nested call from one of the handlers returns at once.
    if (std::exchange(FIsFreed, true))
        return;
    if (FIsConstructed) {
        // Runs apart from the block below, so that a failure here doesn't keep the form from
        // leaving its list and skin.
        Guarded([this] { DoFinalization(); });
        FinalizeFrames(*this);
    }
    Guarded([this] {
        FIsVisible = false;
        FNavigationLog->Stop();
        TnvSkinManager::FormSkinControllerRemove(qobject_cast<TSkinFormController*>(FSkinController));
        // A tab and a sub-window exist for the form alone.
        if (TabSheet() || IsMDIChild())
            SetParent(nullptr);
        if (TFactoriesComponentList* list = FormsList())
            list->Destruction(*this);
    });
}

// Tells three cases apart: a flag that is true keeps the control's aspect, one that is false
// excludes the control from resizing, and a missing one changes nothing.
void TMainModalForm::ReceiveExchange(TnvDataExchg& data)
{
    auto* control = qobject_cast<QWidget*>(data.LinkComp());
    if (!control || !data.IsExchg(TExchgType::ceControlKeepAspect))
        return;
    if (data.FlagOf(TExchgType::ceControlKeepAspect))
        FResizeAspect->AspectControlsAdd({control});
    else
        FResizeAspect->IgnoreControlsAdd({control});
}

TFactoriesComponentList* TMainModalForm::FormsList() const
{
    return qobject_cast<TFactoriesComponentList*>(FFormsList);
}

TnvcxTreeList* TMainModalForm::GetTreeList()
{
    // Keeps the first tree list found. If there is none, the result is null and the next call
    // searches again, so a list added later is still found.
    if (!FTreeList)
        FTreeList = findChildren<TnvcxTreeList*>().value(0);
    return qobject_cast<TnvcxTreeList*>(FTreeList);
}

void TMainModalForm::nvOpenHelpWeb(const QString& address) const
{
    FormsHost()->OpenHelpPage(address, HelpContext);
}

void TMainModalForm::btnRulesClick() const
{
    GetDisplayHelp().Display(HelpContext);
}

QString TMainModalForm::GetPDFFileName() const
{
    return GetSystemTempPath() + u"tmpPDF.pdf"_s;
}

std::unique_ptr<QIODevice> TMainModalForm::GetPDFStream()
{
    return nullptr;
}

bool TMainModalForm::PrintExportToFile(QObject* sender, const QString& exportFile, const QString& exportKey)
{
    return DoPrintExportToFile(sender, exportFile, exportKey);
}

bool TMainModalForm::PrintExportToFile(const TFormExportData& exportData)
{
    return DoPrintExportToFile(exportData);
}

// Packs the arguments together with the report into one TFormExportData and takes the overload for
// it, as the one with separate arguments has no place for a report.
bool TMainModalForm::PrintExportToFilePelko(
    QObject* sender, const QString& exportFile, const QString& exportKey, const QString& report)
{
    return PrintExportToFile(TFormExportData{sender, exportFile, exportKey, report});
}

} // namespace korvale
