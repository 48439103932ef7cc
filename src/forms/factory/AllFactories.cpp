/*
 * Keeps the single registry of factories and forms, which AllFactories creates on first use as a
 * child of the application. Creating it installs Deliver as the linker's send function, so
 * exchanges reach forms and factories through here. While a suspension is held, CurrentFormsList
 * returns null and reparenting does nothing.
 */
#include "forms/factory/AllFactories.h"

#include "controls/base/Application.h"
#include "forms/exchange/FormLinker.h"
#include "forms/factory/Factory.h"
#include "forms/host/Frame.h"
#include "forms/organiser/PageControlForms.h"

#include <QScopeGuard>

namespace korvale {

namespace {

// Becomes null by itself when the registry is destroyed, whoever deletes it, so no stale pointer
// remains.
QPointer<TALLFactories>& Instance()
{
    static QPointer<TALLFactories> instance;
    return instance;
}

bool Deliver(QObject* receiver, TnvDataExchg* delivered, TExchangeKind kind)
{
    const QPointer<TnvDataExchg> data = delivered;
    const auto tidy = qScopeGuard([&] {
        // The answers must stay in the copy, because the linker assigns it back to the original
        // after an exkWrite.
        if (kind == TExchangeKind::exkWrite)
            return;
        if (data)
            data->Clear();
        TnvDataExchgFunc::ClearExchg();
    });
    const auto handTo = [&](auto* target) {
        if (kind != TExchangeKind::exkNone)
            target->ReceiveExchange(*data);
        return true;
    };
    if (!data)
        return false;
    if (auto* form = qobject_cast<TMainModalForm*>(receiver))
        return !form->IsFreed() && handTo(form);
    if (auto* factory = qobject_cast<TnvFactory*>(receiver))
        return handTo(factory);
    // The linker has served a frame itself.
    return dynamic_cast<InvFrame*>(receiver) != nullptr;
}

class TnvHackFormLinker : public TnvFormLinker {
public:
    using TnvFormLinker::SetExchgSendFunction;
};

} // namespace

TALLFactories::TSuspension::TSuspension()
    : FRegistry(&AllFactories())
{
    // Counted and not a flag, so suspensions can nest: with two held, ending one leaves the count
    // at 1 and the registry still suspended.
    ++FRegistry->FSuspensionCount;
}

TALLFactories::TSuspension::~TSuspension()
{
    // The registry may have been destroyed while the suspension was held.
    if (FRegistry)
        --FRegistry->FSuspensionCount;
}

TALLFactories::TALLFactories()
    : QObject(&EnsureApplication())
{
    TnvHackFormLinker::SetExchgSendFunction(Deliver);
    // The application frees its components only when it has ceased to support widgets.
    qAddPostRoutine(FreeAllFactories);
}

TALLFactories::~TALLFactories()
{
    qRemovePostRoutine(FreeAllFactories);
    // Never lowered again, so forms that ask for the current list while being deleted below get
    // null.
    ++FSuspensionCount;
    const TFactoriesComponentList::TBusy busy(&FFormsListAll);
    const QObjectList components = ComponentsOf(parent());
    // Deleting one form can free others in the list; the weak copies turn null for those, and
    // deleting null does nothing.
    for (const QPointer<QObject>& component : QList<QPointer<QObject>>(components.begin(), components.end()))
        delete qobject_cast<TForm*>(component);
    delete FPageControl.data();
}

void TALLFactories::ChangeParent4AllForms(QWidget* parent)
{
    if (Suspended())
        return;
    const TSuspension suspension;
    FFormsListAll.ChangeParent4AllForms(parent, false);
}

TnvcxPageControlForms* TALLFactories::PageControl() const
{
    return qobject_cast<TnvcxPageControlForms*>(FPageControl);
}

void TALLFactories::SetPageControl(TnvcxPageControlForms* pageControl)
{
    // Without this, the later destruction of a replaced page control would still reset OnChange.
    if (FPageControl)
        FPageControl->disconnect(this);
    FPageControl = pageControl;
    if (pageControl)
        connect(pageControl, &QObject::destroyed, this, [this] { OnChange = nullptr; });
}

TALLFactories& AllFactories()
{
    if (!Instance())
        Instance() = new TALLFactories;
    return *Instance();
}

void FreeAllFactories()
{
    delete Instance();
}

TFactoriesComponentList* CurrentFormsList()
{
    TALLFactories& registry = AllFactories();
    return registry.Suspended() ? nullptr : &registry.FormsListAll();
}

} // namespace korvale
