/*
 * Stacks the criterion rows in a column and passes their changes on through one handler. Adding
 * and removing a row report a change of structure, and a row's own changes take the same way out.
 * FFilterCriteria holds the rows in the order in which they were added, which is also the order in
 * the storage string. A cell dropped here is not made into a row by the box itself: the form
 * around it gets the grid and has to add the criterion.
 */
#include "lookup/filter/GroupBox.h"

#include "controls/base/Form.h"
#include "controls/combos/ComboBox.h"
#include "controls/labels/Label.h"
#include "lookup/grid/DraggedCell.h"
#include "platform/Format.h"
#include "platform/Literals.h"

#include <QDropEvent>
#include <QVBoxLayout>

namespace korvale {

namespace {

constexpr int EmptyHeight = 35;
constexpr QMargins Padding{8, 6, 8, 6};
constexpr int RowSpacing = 8;

} // namespace

TVoGroupBox::TVoGroupBox(QWidget* parent)
    : TGuarded(parent)
    , FColumn(new QVBoxLayout(this))
    , FHint(new TnvcxLabel(u"(Povlecite sem vrednost iz stolpca, po katerem želite filtrirati.)"_s, this))
{
    setFrameShape(StyledPanel);
    setAcceptDrops(true);
    setMinimumHeight(EmptyHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FColumn->setContentsMargins(Padding);
    FColumn->setSpacing(RowSpacing);
    FColumn->addWidget(FHint, 0, Qt::AlignCenter);
}

QString TVoGroupBox::Caption() const
{
    // isHidden tells of an explicit hide, so the hint counts as the caption even before the box
    // itself is on the screen.
    return FHint->isHidden() ? QString() : FHint->Caption();
}

TVoFilterCriterion& TVoGroupBox::AddFilterCriterion(
    const TVoStoredCriterion& criterion, const QString& displayName, const TVoCriterionDragEvents& dragEvents)
{
    auto* row = new TVoFilterCriterion(this, criterion, displayName, MaxLabelWidth, StyleController(), dragEvents);
    row->OnFilterChanged = [this](QObject& sender, TVoFilterChangeType changeType) { Report(sender, changeType); };
    // Queued, so that the button's click is over before the button is freed.
    const auto remove = [this, guard = QPointer(row)] {
        // Two clicks may both be queued before the first is handled; the guard is null by the
        // second, which then does nothing.
        if (guard)
            RemoveCriterion(IndexOfFilterCriterion(guard));
    };
    connect(row, &TVoFilterCriterion::RemoveRequested, this, GuardedSlot(remove), Qt::QueuedConnection);
    FFilterCriteria << row;
    FHint->hide();
    FColumn->addWidget(row);
    row->show();
    // The row is already in the list and the layout, so a handler that calls ToStorageString finds
    // it there.
    Report(*row, TVoFilterChangeType::fctStructure);
    return *row;
}

TVoFilterCriterion& TVoGroupBox::GetFilterCriterion(int index) const
{
    if (index < 0 || index >= FilterCriteriaCount())
        throw EListError(Format(u"List index out of bounds (%d)", index));
    return *FFilterCriteria[index];
}

int TVoGroupBox::IndexOfFilterCriterion(const TVoFilterCriterion* criterion) const
{
    return int(FFilterCriteria.indexOf(criterion));
}

void TVoGroupBox::RemoveCriterion(int index)
{
    // Ownership passes to this pointer, and the row is freed on return. An index out of bounds,
    // such as the -1 of a row that is not found, throws before anything has changed.
    const std::unique_ptr<TVoFilterCriterion> row(&GetFilterCriterion(index));
    FFilterCriteria.removeAt(index);
    row->OnFilterChanged = {};
    row->hide();
    FHint->setVisible(FFilterCriteria.isEmpty());
    // The row is out of the list but still alive here, so a handler may use the sender during the
    // call but must not keep it.
    Report(*row, TVoFilterChangeType::fctStructure);
}

void TVoGroupBox::ClearCriterions()
{
    // Goes from the last row to the first, with one report for every row; a handler sees the list
    // shrink step by step.
    while (!FFilterCriteria.isEmpty())
        RemoveCriterion(FilterCriteriaCount() - 1);
}

QString TVoGroupBox::ToStorageString() const
{
    QStringList criteria;
    for (const TVoFilterCriterion* row : FFilterCriteria)
        criteria << row->ToStorageString();
    return JoinFilterCriteria(criteria);
}

void TVoGroupBox::Report(QObject& sender, TVoFilterChangeType changeType) const
{
    // Calls a copy, so that a handler may replace OnFilterChanged while it runs.
    if (const TVoFilterChangedEvent handler = OnFilterChanged)
        handler(sender, changeType);
}

void TVoGroupBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (TVoDraggedCell::GridOf(event->mimeData()))
        event->acceptProposedAction();
}

void TVoGroupBox::dropEvent(QDropEvent* event)
{
    TVoGrid* grid = TVoDraggedCell::GridOf(event->mimeData());
    auto* handler = dynamic_cast<IDropHandler*>(GetOwnerForm(this));
    if (!grid || !handler)
        return;
    event->acceptProposedAction();
    handler->HandleGridDrop(*grid);
}

} // namespace korvale
