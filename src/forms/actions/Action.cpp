#include "forms/actions/Action.h"

#include "controls/base/EventGuard.h"

namespace korvale {

TnvAction::TnvAction(QObject* owner)
    : QAction(owner)
{
    connect(this, &QAction::triggered, this, GuardedSlot([this] { Execute(); }));
}

bool TnvAction::Execute()
{
    Update();
    if (!isEnabled() || !IsAllowed() || !OnExecute)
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
