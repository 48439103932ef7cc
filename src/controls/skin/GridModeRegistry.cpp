/*
 * Keeps one process-wide set of case-folded names. Saving, asking and setting all build the key
 * through EntryOf, so a view created again under the same names finds its entry.
 */
#include "controls/skin/GridModeRegistry.h"

#include "platform/Owner.h"

#include <QVariant>

namespace korvale {

namespace {

// Component names ignore case.
QString EntryOf(const QObject& view)
{
    const QObject* owner = OwnerOf(&view);
    // Owner "Form1" and view "GridA" give "form1.grida". Without an owner the key is a null
    // string, which both inserts keep out.
    return owner ? (owner->objectName() + u'.' + view.objectName()).toCaseFolded() : QString();
}

} // namespace

void TdummyObj::SaveGridModeSetting(const QObject& view)
{
    if (OwnerOf(&view) && view.property("GridMode").toBool())
        FGridModeGrids.insert(EntryOf(view));
}

TdummyObj& GridModeRegistry()
{
    static TdummyObj registry;
    return registry;
}

bool IsGridModeView(const QObject& view)
{
    return GridModeRegistry().FGridModeGrids.contains(EntryOf(view));
}

void SetGridModeView(const QObject& view, bool isOn)
{
    if (isOn && OwnerOf(&view))
        GridModeRegistry().FGridModeGrids.insert(EntryOf(view));
    else
        GridModeRegistry().FGridModeGrids.remove(EntryOf(view));
}

} // namespace korvale
