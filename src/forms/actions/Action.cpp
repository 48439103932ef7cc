#include "forms/actions/Action.h"

#include "controls/base/EventGuard.h"

#include <QPointer>

namespace korvale {

TnvAction::TnvAction(QObject* owner)
    : QAction(owner)
{
    connect(this, &QAction::triggered, this, GuardedSlot([this] { Triggered(); }));
}

void TnvAction::Triggered()
{
    const QPointer<TnvAction> self = this;
    if (MayRun())
        Run();
    else if (self && isCheckable() && !actionGroup())
        toggle(); // Qt has changed the check mark already.
}

bool TnvAction::Execute()
{
    return MayRun() && Run();
}

bool TnvAction::MayRun()
{
    Update();
    return isEnabled() && IsAllowed();
}

bool TnvAction::Run()
{
    if (!OnExecute)
        return false;
    // A copy, since the handler may close the form that owns the action.
    const auto handler = OnExecute;
    handler();
    return true;
}

void TnvAction::Update()
{
    if (OnUpdate)
        OnUpdate();
}

} // namespace korvale
