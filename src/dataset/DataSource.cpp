/*
 * Keeps a cached copy of the dataset's state and passes the dataset's events on, first to the
 * registered links and then to the Qt signals. A new dataset, the enabled flag and a deUpdateState
 * event all lead to UpdateState, which stays silent when the cached state does not change. A link
 * may destroy the source while it reacts, so UpdateState and DataEvent emit only after NotifyLinks
 * has reported that the source still exists.
 */
#include "dataset/DataSource.h"

#include "dataset/DataLink.h"
#include "platform/Literals.h"

namespace korvale {

using enum TDataEvent;
using enum TDataSetState;

TDataSource::TDataSource(QObject* owner)
    : QObject(owner)
{
}

TDataSource::~TDataSource()
{
    // Must come before LoseDataSet, which clears FDataSet; otherwise the dataset would keep a
    // pointer to a destroyed source.
    if (FDataSet)
        std::erase(FDataSet->FDataSources, this);
    LoseDataSet();
    for (TDataLink* link : FLinks)
        link->FDataSource = nullptr;
}

void TDataSource::LoseDataSet() noexcept
{
    // Pointer and state are reset before any link is told, so a link that looks back at its source
    // finds it already inactive.
    FDataSet = nullptr;
    FState = dsInactive;
    const QPointer self(this);
    for (TDataLink* link : std::vector(FLinks)) {
        try {
            if (self && std::ranges::count(FLinks, link) > 0)
                link->UpdateState();
        } catch (const std::exception& error) {
            // This runs in a destructor, and the remaining links must still let go.
            qWarning("A data link failed while its dataset went away: %s", error.what());
        }
    }
}

void TDataSource::SetDataSet(TDataSet* dataSet)
{
    if (dataSet == FDataSet)
        return;
    // Climbs from the new dataset through its masters. If its master source is this very source,
    // the first step already throws, before anything has been changed.
    for (const TDataSet* detail = dataSet; detail && detail->MasterSource();
         detail = detail->MasterSource()->DataSet()) {
        if (detail->MasterSource() == this)
            throw EDatabaseError(u"Circular data links are not allowed"_s);
    }
    // The links see the one dataset close and the other open.
    if (FDataSet) {
        // FDataSet is null before UpdateState runs, so a change between two browsing datasets
        // still reaches the links as dsBrowse, dsInactive, dsBrowse.
        std::erase(std::exchange(FDataSet, nullptr)->FDataSources, this);
        UpdateState();
    }
    if (dataSet) {
        FDataSet = dataSet;
        dataSet->FDataSources.emplace_back(this);
        UpdateState();
    }
}

void TDataSource::SetEnabled(bool enabled)
{
    FEnabled = enabled;
    UpdateState();
}

void TDataSource::Edit()
{
    // FState is dsBrowse only while a dataset is attached, so FDataSet needs no null test here.
    if (FAutoEdit && FState == dsBrowse)
        FDataSet->Edit();
}

bool TDataSource::IsLinkedTo(const TDataSet& dataSet) const
{
    if (!FDataSet)
        return false;
    return FDataSet == &dataSet || (FDataSet->MasterSource() && FDataSet->MasterSource()->IsLinkedTo(dataSet));
}

void TDataSource::UpdateState()
{
    const TDataSetState previous = std::exchange(FState, FEnabled && FDataSet ? FDataSet->State() : dsInactive);
    if (FState == previous)
        return;
    if (!NotifyLinks(deUpdateState, nullptr))
        return;
    Q_EMIT StateChanged();
    // On leaving dsInactive no earlier record was on show, so every field counts as changed.
    if (previous == dsInactive)
        Q_EMIT DataChanged(nullptr);
}

void TDataSource::DataEvent(TDataEvent event, TField* field)
{
    // deUpdateRecord and deCheckBrowseMode reach the links but raise no DataChanged, and an
    // inactive source drops everything except state updates.
    if (event == deUpdateState)
        UpdateState();
    else if (FState != dsInactive && NotifyLinks(event, field) && event != deUpdateRecord && event != deCheckBrowseMode)
        Q_EMIT DataChanged(field);
}

bool TDataSource::NotifyLinks(TDataEvent event, TField* field)
{
    // A link may destroy itself, another link or this source.
    const QPointer self(this);
    // Iterates over a copy because links may leave FLinks meanwhile. A copied pointer is only
    // compared, and not used until it is found still registered.
    for (TDataLink* link : std::vector(FLinks)) {
        if (std::ranges::count(FLinks, link) > 0)
            link->DataEvent(event, field);
        if (!self)
            return false;
    }
    return true;
}

} // namespace korvale
