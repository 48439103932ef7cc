// Which records a dataset shows and in what order, and finding one among them.

#include "dataset/DataSet.h"
#include "dataset/MasterLink.h"
#include "dataset/filter/FilterExpression.h"
#include "dataset/filter/RecordKey.h"
#include "dataset/filter/RowOrder.h"
#include "dataset/storage/RowView.h"
#include "platform/Text.h"
#include "platform/Variant.h"

namespace korvale {

// Searching walks the shown records from the first, fetching as it goes and peeking at each one,
// so fields read that record while the cursor stays where it is. What is shown is decided by
// AcceptsRow, which combines the master link, the filter expression and the filter handler, and by
// the sort order. RebuildView applies both to all live rows, and PlaceRow does so for a single
// row. A changed filter or master starts again at the first record, but a changed order keeps the
// current one.
int TDataSet::FindRecNo(const QString& keyFields, const QVariant& keyValues, TLocateOptions options)
{
    CheckActive();
    const TRecordKey key(FFields.FieldList(keyFields), VarToList(keyValues), options);
    const int known = FView->Count();
    int found = 0;
    for (int recNo = 1; found == 0 && EnsureFetched(recNo); ++recNo) {
        const TRecordPeek peek(*this, recNo);
        found = key.Matches() ? recNo : 0;
    }
    AnnounceRecordsBeyond(known);
    return found;
}

bool TDataSet::Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options)
{
    // An open edit is posted or cancelled first, so the search sees its outcome. Lookup leaves it
    // open and doesn't move the cursor.
    CheckBrowseMode();
    const int recNo = FindRecNo(keyFields, keyValues, options);
    if (recNo > 0)
        SetRecNo(recNo);
    return recNo > 0;
}

QVariant TDataSet::Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields)
{
    const int recNo = FindRecNo(keyFields, keyValues);
    if (recNo == 0)
        return Null();
    const TRecordPeek peek(*this, recNo);
    return FieldValues(resultFields);
}

void TDataSet::SetFilter(const QString& filter)
{
    ChangeFilter({filter, FFilter.Enabled, FFilter.Options});
}

void TDataSet::SetFiltered(bool filtered)
{
    ChangeFilter({FFilter.Text, filtered, FFilter.Options});
}

void TDataSet::SetFilterOptions(TFilterOptions options)
{
    ChangeFilter({FFilter.Text, FFilter.Enabled, options});
}

void TDataSet::ChangeFilter(const TFilterSettings& settings)
{
    // While the dataset is closed, or filtering is off both before and after, the shown records
    // can't change, so the settings are just stored.
    if (settings == FFilter || !Active() || (!settings.Enabled && !FFilter.Enabled)) {
        FFilter = settings;
        return;
    }
    CheckBrowseMode();
    // The parse comes before the settings are stored: if it throws, the old filter stays in force
    // with its old text.
    FFilterExpression = ParseFilter(settings);
    FFilter = settings;
    ShowFromStart();
}

std::unique_ptr<TFilterExpression> TDataSet::ParseFilter(const TFilterSettings& settings) const
{
    if (!settings.Enabled || IsBlank(settings.Text))
        return nullptr;
    return std::make_unique<TFilterExpression>(settings.Text, FFields, settings.Options);
}

void TDataSet::SetIndexFieldNames(const QString& fieldNames)
{
    if (fieldNames == FIndexFieldNames || !Active()) {
        FIndexFieldNames = fieldNames;
        return;
    }
    CheckBrowseMode();
    std::unique_ptr<TRowOrder> order = ParseOrder(fieldNames);
    // All rows are fetched before the order is installed. Should the fetch fail, the previous
    // order and field names are still in place.
    if (order)
        FetchRemaining();
    FOrder = std::move(order);
    FIndexFieldNames = fieldNames;
    RebuildView();
    DataEvent(TDataEvent::deDataSetChange);
}

std::unique_ptr<TRowOrder> TDataSet::ParseOrder(const QString& fieldNames)
{
    // Values are read through RowValue, which peeks at the row, so sorting leaves the cursor alone
    // and can use calculated fields too.
    return TRowOrder::Parse(
        fieldNames, FFields, [this](TRowId row, const TField& field) { return RowValue(row, field); });
}

bool TDataSet::AcceptsRow(TRowId row)
{
    // The master link, the expression and the handler all read the dataset's fields, which show
    // this row while the peek lasts.
    const TRecordPeek peek(*this, TRecord{.Row = row});
    // The expression needs no test of Enabled, because ParseFilter returns null for a filter that
    // is off. The handler does need one.
    return FMasterLink->Accepts() && (!FFilterExpression || FFilterExpression->Accepts())
        && (!FFilter.Enabled || !OnFilterRecord || OnFilterRecord(*this));
}

void TDataSet::RebuildView()
{
    std::optional<std::vector<TRowId>> shown;
    // Enabled is enough even without a filter text, since OnFilterRecord may still reject rows.
    // With no filter, order or filtering master, the view gets an empty optional in place of a
    // list.
    if (FFilter.Enabled || FOrder || FMasterLink->Filters()) {
        shown.emplace();
        std::ranges::copy_if(FView->Live(), std::back_inserter(*shown), [this](TRowId row) { return AcceptsRow(row); });
        if (FOrder)
            FOrder->Sort(*shown);
    }
    FView->Arrange(std::move(shown));
    FollowCurrentRow();
}

int TDataSet::PlaceRow(TRowId row, int position)
{
    if (!AcceptsRow(row))
        return position;
    position = FOrder ? FOrder->PositionFor(row, FView->Shown(), position) : std::min(position, FView->Count());
    FView->Show(row, position);
    return position;
}

void TDataSet::ShowFromStart()
{
    RebuildView();
    GoToStart();
    DataEvent(TDataEvent::deDataSetChange);
    DoAfterScroll();
}

TDataSource* TDataSet::MasterSource() const
{
    return FMasterLink->DataSource();
}

void TDataSet::SetMasterSource(TDataSource* source)
{
    if (source && source->IsLinkedTo(*this))
        Fail(u"Circular data links are not allowed"_s);
    FMasterLink->SetDataSource(source);
    FMasterLink->Follow();
}

void TDataSet::SetMasterFields(const QString& fieldNames)
{
    // The exchange stores the new names and returns the old ones, so the link is rebuilt only on a
    // real change.
    if (std::exchange(FMasterFields, fieldNames) != fieldNames)
        FMasterLink->Relink();
}

void TDataSet::SetDetailFields(const QString& fieldNames)
{
    if (std::exchange(FDetailFields, fieldNames) != fieldNames)
        FMasterLink->Relink();
}

TDataSet* TDataSet::ActiveMaster() const
{
    TDataSet* master = FMasterLink->DataSet();
    return master && master->Active() ? master : nullptr;
}

void TDataSet::MasterChanged()
{
    // A view may still be narrowed by a master that no longer filters, so an arranged view is
    // rebuilt as well.
    if (FMasterLink->Filters() || FView->IsArranged())
        ShowFromStart();
}

} // namespace korvale
