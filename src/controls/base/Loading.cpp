#include "controls/base/Loading.h"

#include <QVariant>

namespace korvale {

namespace {

constexpr auto LoadingMark = "korvale.loading";
constexpr auto LoadedMark = "korvale.loaded";

} // namespace

void FinishLoading(QObject& root)
{
    const QList<QPointer<QObject>> children(root.children().begin(), root.children().end());
    for (const QPointer<QObject>& child : children) {
        if (child)
            FinishLoading(*child);
    }
    auto* loadable = dynamic_cast<ILoadable*>(&root);
    if (loadable && !root.property(LoadedMark).toBool()) {
        root.setProperty(LoadedMark, true);
        loadable->Loaded();
    }
}

TLoadingScope::TLoadingScope(QObject& component)
    : FComponent(&component)
    , FWasLoading(IsLoading(component))
{
    component.setProperty(LoadingMark, true);
}

TLoadingScope::~TLoadingScope()
{
    if (FComponent)
        FComponent->setProperty(LoadingMark, FWasLoading);
}

bool IsLoading(const QObject& component)
{
    return component.property(LoadingMark).toBool();
}

} // namespace korvale
