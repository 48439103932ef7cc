/*
 * Keeps the code lists, the host's hooks and the search button's handler as function-local
 * statics, which come into being at first use and so do not depend on the order of static
 * initialization. CodeLists also does its registrations before it first hands out the registry. A
 * code list's fields can be read from and written to text lines, and its shared dataset is made on
 * demand through the CreateDataset hook.
 */
#include "lookup/codelists/CodeList.h"

#include "controls/texts/DelimitedField.h"
#include "lookup/codelists/CodeListComboBox.h"
#include "lookup/search/CodeListSearch.h"
#include "platform/Clock.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

namespace korvale {

namespace {

TEditEvent& ButtonClickHandler()
{
    static TEditEvent handler = SearchCodeList;
    return handler;
}

} // namespace

void TnvCodeListFields::SetFromString(const QString& fields)
{
    clear();
    for (const QString& line : SplitLines(fields)) {
        const auto part = [&](int index) { return ExtractDelimitedField(line, index, u';'); };
        // A missing position counts up in tens from the line's place, so the third line gets 30
        // and an explicit 25 sorts before it.
        append({part(1), StrToIntDef(part(2), 0), part(3), part(4), StrToIntDef(part(5), 10 * (int(size()) + 1))});
    }
}

QString TnvCodeListFields::GetAsString() const
{
    QStringList lines;
    for (const TnvCodeListField& field : *this) {
        lines << u"%1;%2;%3;%4;%5"_s.arg(field.FieldName, QString::number(field.Width), field.DisplayFormat,
            field.Caption, QString::number(field.Position));
    }
    return lines.join(LineBreak);
}

void TnvCodeListFields::SortFields()
{
    std::stable_sort(
        begin(), end(), [](const auto& left, const auto& right) { return left.Position < right.Position; });
}

TnvCodeList::TnvCodeList()
    : LastRefresh(Now())
{
}

TnvCodeList::~TnvCodeList()
{
    if (TDataSet* dataSet = FDataSource.DataSet(); dataSet && !dataSet->parent())
        delete dataSet;
}

std::unique_ptr<TDataSet> TnvCodeList::GetNewDataset() const
{
    return CodeListHooks().CreateDataset ? CodeListHooks().CreateDataset(SQL) : nullptr;
}

void TnvCodeList::InitializeDataset()
{
    // The destructor takes it back.
    if (!FDataSource.DataSet())
        FDataSource.SetDataSet(GetNewDataset().release());
}

TnvCodeList& TnvCodeListObjects::Add(TnvLookupType type)
{
    // Held by pointer, so that the returned reference outlives growth of the vector; Clear ends
    // it.
    FItems.push_back(std::make_unique<TnvCodeList>());
    FItems.back()->LookupType = type;
    return *FItems.back();
}

TnvCodeList* TnvCodeListObjects::FindCodeList(TnvLookupType type) const
{
    const auto found = std::ranges::find_if(FItems, [&](const auto& item) { return item->LookupType == type; });
    return found == FItems.end() ? nullptr : found->get();
}

TnvCodeListObjects& CodeLists()
{
    static TnvCodeListObjects registry = [] {
        RegisterLookupTypeDataSources();
        TnvcxLookupComboBoxProperties::Register();
        return TnvCodeListObjects();
    }();
    return registry;
}

TCodeListHooks& CodeListHooks()
{
    static TCodeListHooks hooks;
    return hooks;
}

bool CodeListNeedsRefresh(TnvLookupType type)
{
    if (!CodeListHooks().Refresh || type == TnvLookupType::ltEmpty)
        return false;
    const bool isNeeded = CodeListHooks().Refresh(type);
    // The hook runs first and can still read the previous LastRefresh. The time is stamped even if
    // the answer is no, so it tells when the list was last asked about, not when it was read.
    if (TnvCodeList* codeList = CodeLists().FindCodeList(type))
        codeList->LastRefresh = Now();
    return isNeeded;
}

const TEditEvent& LookupButtonClickHandler()
{
    return ButtonClickHandler();
}

void SetLookupButtonClickHandler(TEditEvent handler)
{
    ButtonClickHandler() = std::move(handler);
}

} // namespace korvale
