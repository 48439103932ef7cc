#include "forms/factory/Factory.h"

#include "authorization/AuthorizationCheck.h"
#include "common/log/Log.h"
#include "common/settings/ParamRead.h"
#include "common/ui/UserInterface.h"
#include "controls/dialogs/MessageDialog.h"
#include "forms/factory/AllFactories.h"
#include "forms/factory/FormClasses.h"
#include "forms/form/CaptionBar.h"
#include "forms/organiser/MDIMainForm.h"
#include "forms/timing/MeasureTime.h"
#include "platform/Exception.h"

#include <QScopeGuard>

#include <exception>
#include <optional>

namespace korvale {

namespace {

using enum TParamTyp;
using enum TMeasureTimeBase::TMeasureTimeAddId;

void Authorize(const TFormClass& formClass, const TnvDataExchgParamDB& request)
{
    using enum TnvAuthEntityPermissions;
    // These two are shown before anyone has logged in.
    if (SameText(formClass.Name, u"TPrijava") || SameText(formClass.Name, u"TAboutSolvarin"))
        return;
    // A denial is shown and aborts. A document type that the rights do not know lets the form through, though
    // CheckAny then answers false.
    TnvAuthorizationCheck& check = GetAuthorizationCheck(TnvAuthResponse::atrVerboseAbort);
    if (request.IsDocType())
        check.CheckAny(request.DocType(), {cpSetDoctype_OwnerSelect, cpSetDoctype_Select});
    if (!check.Check(request.Authorization(), TnvAuthPermission::atpSelect))
        Abort();
}

QObject* Create(const TFormClass& formClass, const TnvDataExchgParamDB& request)
{
    TMeasureTime::Add(qApp, u"Kreiranje"_s, mtiFactoryCreate, true);
    // The form writes its settings back into the exchange that it is given.
    TnvDataExchgParamDB copy;
    copy.Assign(request);
    return formClass.Create(formClass.IsMainModalForm ? static_cast<QObject*>(&copy) : qApp);
}

void ShowModally(TMainModalForm& shown)
{
    const QPointer<TMainModalForm> form = &shown;
    if (!form->IsModal())
        form->hide();
    if (IsAutotestParam())
        form->Placement().SetWindowState(TWindowState::wsNormal);
    const bool frees = form->Params().ShowModalAndFree();
    if (form->Params().FlagOf(epCreateVisible, true) && !form->Visible())
        form->ShowModal();
    if (form && !form->Visible() && frees)
        CloseAndFreeForm(form, false);
}

void ShowModeless(TMainModalForm& shown)
{
    const QPointer<TMainModalForm> form = &shown;
    const bool isVisible = form->Params().Visible();
    if (!form->Parent())
        form->SetMDIChild(isVisible);
    form->setVisible(isVisible);
    if (form && form->Params().FlagOf(epHideCaption)) {
        form->pCaption->hide();
        form->Placement().SetSizeable(false);
    }
    if (form && form->Visible() && form->IsMDIChild())
        form->BringToFront();
}

} // namespace

TnvFactory::TnvFactory(QObject* owner)
    : QObject(owner)
{
    // It delivers what is sent to a factory.
    AllFactories();
}

TnvFactory::~TnvFactory()
{
    for (const QPointer<TMainModalForm>& form : FFormsList.CustomForms() + FFormsList.AdditionalForms())
        FFormsList.Extract(form);
}

TnvDataExchgFunc& TnvFactory::Exchg()
{
    if (!FDataExchange)
        FDataExchange = new TnvDataExchgFunc(this);
    return *FDataExchange;
}

QObject* TnvFactory::CreateFormByName(
    const QString& className, TnvDataExchgParam* params, TnvDataExchg* data, TnvDataExchgParam* paramsMerge)
{
    return CreateFormByClass(GetFormClass(className), params, data, paramsMerge);
}

QObject* TnvFactory::CreateFormByClass(
    const TFormClass* formClass, TnvDataExchgParam* params, TnvDataExchg* data, TnvDataExchgParam* paramsMerge)
{
    TnvDataExchgParamDB request;
    TnvDataExchg initialData;
    if (params)
        request.Assign(*params);
    request.MergeWith(paramsMerge, false);
    if (data)
        initialData.Assign(*data);
    for (TnvDataExchgBase* given : std::initializer_list<TnvDataExchgBase*>{data, paramsMerge, params}) {
        if (given)
            given->Clear();
    }
    TnvDataExchgFunc::ClearExchg();
    return formClass ? Open(*formClass, request, data ? &initialData : nullptr) : nullptr;
}

QObject* TnvFactory::Open(const TFormClass& formClass, TnvDataExchgParamDB& request, TnvDataExchg* data)
{
    TMeasureTime::Add(qApp, u"Inicializacija"_s, mtiFactoryInit, true);
    std::optional<TBusyCursor> cursor(std::in_place);
    QPointer<QObject> result;
    const auto finish = qScopeGuard([&, self = QPointer<TnvFactory>(this)] {
        if (self)
            FReturnCancelOnExit = true;
        TMeasureTime::Finish(result);
        TMeasureTime::Finish(qApp);
    });

    if (TFactoriesComponentList* list = CurrentFormsList())
        request.SetPreviousFormBeforeCreate(list->LastActiveForm());
    request.SetFactory(this);
    // Before any open form makes way for the new one, so that a user who is denied it loses none.
    const bool isAuthorized = !FindReusable(formClass, request);
    if (isAuthorized)
        Authorize(formClass, request);
    CloseConflictingSingletons(formClass, request);
    request.SetVariable(epIsFactory, true);
    request.SetVariable(epFactoryClassName, ClassNameOf(*this));

    TMainModalForm* reused = Reuse(formClass, request);
    // The form that was to be reused may have gone with those that made way.
    if (!reused && !isAuthorized)
        Authorize(formClass, request);
    // The module's factory shows a new document form itself, once it has brought it to its document.
    const bool shows = reused || !request.IsDocType();
    result = reused ? reused : Create(formClass, request);
    FFormsList.Add(result);
    // Whatever its data does to it, the form is not left open and unseen.
    std::exception_ptr failure;
    try {
        if (data)
            SendData(*result, *data);
    } catch (...) {
        failure = std::current_exception();
    }

    const QPointer<TMainModalForm> form = qobject_cast<TMainModalForm*>(result);
    // The wait for a modal form is the user's.
    if (form && form->Params().ShowModal())
        cursor.reset();
    if (form && shows && !form->IsDestroying())
        Show(*form);
    if (form && form->Visible())
        ActivateForm(form, true);
    if (failure)
        std::rethrow_exception(failure);
    const bool isGone = form && (form->Params().ShowModal() ? form->IsFreed() : form->IsDestroying());
    return isGone ? nullptr : result.data();
}

TFormRefs TnvFactory::FindForms(const TFormClass& formClass, const TnvDataExchgParam& request, bool matching) const
{
    TFormRefs found;
    const auto search = [&](const TFormRefs& forms) {
        std::for_each(forms.rbegin(), forms.rend(), [&](const QPointer<TMainModalForm>& form) {
            if (formClass.IsInstance(form) && !form->IsDestroying() && !found.contains(form)
                && (form->Params().Match(&request) > 0) == matching) {
                found << form;
            }
        });
    };
    const TFactoriesComponentList* list = CurrentFormsList();
    if (!formClass.IsMainModalForm)
        return found;
    if (list)
        search(list->Forms());
    search(FFormsList.Forms());
    if (list && found.isEmpty() && request.Visible())
        search(list->CustomForms());
    return found;
}

void TnvFactory::CloseConflictingSingletons(const TFormClass& formClass, const TnvDataExchgParam& request) const
{
    if (!request.Singleton())
        return;
    for (const QPointer<TMainModalForm>& form : FindForms(formClass, request, false)) {
        if (!form || !form->Params().Singleton() || CloseAndFreeForm(form, true))
            continue;
        // The user has chosen to keep it, and there cannot be two.
        if (form->Visible() && !form->IsModal())
            Abort();
    }
}

TMainModalForm* TnvFactory::FindReusable(const TFormClass& formClass, const TnvDataExchgParamDB& request) const
{
    const bool mayReuse = request.Singleton() || request.IsDocType();
    return mayReuse ? FindForms(formClass, request, true).value(0).data() : nullptr;
}

TMainModalForm* TnvFactory::Reuse(const TFormClass& formClass, TnvDataExchgParamDB& request) const
{
    TMainModalForm* form = FindReusable(formClass, request);
    if (!form)
        return nullptr;
    form->ApplyCaptionParams(request);
    const TnvDataExchgBase::TWriteScope writable(form->Params());
    // A modal request is never Visible, which must not keep the form from being shown modally.
    form->Params().SetVisible(request.ShowModal() || request.Visible());
    form->Params().MergeWith(&request, true);
    return form;
}

void TnvFactory::SendData(QObject& form, TnvDataExchg& data) const
{
    data.SetInitialize(true);
    try {
        data.SendMerge(&form);
    } catch (const EAbort&) {
        // The form has said what there was to say.
    } catch (const Exception& error) {
        AddToLogError(error, this, u"Factory.CreateForm.SendMerge"_s);
        ShowMessageDialogBasic(error.Message(), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    }
}

void TnvFactory::Show(TMainModalForm& form) const
{
    if (form.Params().IsExchg(epParentSet))
        form.SetParent(form.Params().ParentSet());
    TMeasureTime::Add(qApp, u"Prikaz (%1)"_s.arg(ClassNameOf(*this)), mtiFactoryShow, true);
    if (form.Params().ShowModal())
        ShowModally(form);
    else
        ShowModeless(form);
}

} // namespace korvale
