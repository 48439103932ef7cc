/*
 * Wraps each view in a page of its own, adds the panels around a database table view, and shows
 * one page at a time. AddView appends to the page layout and to FViews together, so the index of
 * the current page also finds its view in FViews.
 */
#include "controls/grids/Grid.h"

#include "controls/grids/table/TablePanels.h"
#include "platform/Literals.h"
#include "platform/Owner.h"

#include <QStackedLayout>
#include <QVBoxLayout>

namespace korvale {

TnvcxGrid::TnvcxGrid(QWidget* parent)
    : TGuarded(parent)
    , FPages(new QStackedLayout(this))
{
    setFrameShape(StyledPanel);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TnvcxGrid::AddView(TCustomGridView& view)
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(&view.Site(), 1);
    if (auto* table = dynamic_cast<TnvcxGridDBTableView*>(&view)) {
        const auto add = [layout](int index, TTablePanel* panel) {
            layout->insertWidget(index, panel);
            panel->Refresh();
        };
        // Index 0 puts the box above the view and -1 appends, so from the top down come the group
        // box, the view, the footer and the filter bar.
        add(0, new TGroupByBox(*table, page));
        add(-1, new TGridFooter(*table, page));
        add(-1, new TFilterBar(*table, page));
    }
    // The grid-mode registry tells views apart by name.
    if (view.Site().objectName().isEmpty())
        view.Site().setObjectName(objectName() + u"View%1"_s.arg(FViews.size() + 1));
    FPages->addWidget(page);
    FViews.append(&view.Site());
    SetOwner(&view.Site(), OwnerOf(this) == parent() ? window() : OwnerOf(this));
    // The layout shows its first page by itself, but the focus proxy still has to be set.
    if (FViews.size() == 1)
        SetActiveView(view);
}

QList<TCustomGridView*> TnvcxGrid::Views() const
{
    QList<TCustomGridView*> views;
    for (QWidget* site : FViews) {
        if (auto* view = dynamic_cast<TCustomGridView*>(site))
            views.append(view);
    }
    return views;
}

TCustomGridView* TnvcxGrid::ActiveView() const
{
    // Without pages the index is -1, for which value() gives a null pointer.
    return dynamic_cast<TCustomGridView*>(FViews.value(FPages->currentIndex()).data());
}

void TnvcxGrid::SetActiveView(TCustomGridView& view)
{
    FPages->setCurrentWidget(view.Site().parentWidget());
    setFocusProxy(&view.Site());
}

} // namespace korvale
