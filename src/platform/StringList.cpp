#include "platform/StringList.h"

#include "platform/Exception.h"
#include "platform/Text.h"

#include <algorithm>

namespace korvale {

TStringList::TStringList(QStringList items)
    : FItems(std::move(items))
{
}

TStringList::TStringList(const TStringList& other)
    : FItems(other.FItems)
    , FOptions(other.FOptions)
{
}

TStringList& TStringList::operator=(const TStringList& other)
{
    if (this != &other) {
        FItems = other.FItems;
        FOptions = other.FOptions;
        Changed();
    }
    return *this;
}

const QString& TStringList::operator[](int index) const
{
    CheckIndex(index, Count());
    return FItems[index];
}

int TStringList::Add(const QString& item)
{
    const int countBefore = Count();
    const int index = Place(item);
    if (Count() != countBefore)
        Changed();
    return index;
}

void TStringList::AddStrings(const QStringList& items)
{
    SetItems(FItems + items);
}

void TStringList::SetItems(const QStringList& items)
{
    // Filled apart, so that a refused duplicate leaves this list as it was.
    TStringList filled;
    filled.FOptions = FOptions;
    for (const QString& item : items)
        filled.Place(item);
    *this = filled;
}

void TStringList::Insert(int index, const QString& item)
{
    CheckUnsorted();
    CheckIndex(index, Count() + 1);
    FItems.insert(index, item);
    Changed();
}

void TStringList::SetItem(int index, const QString& item)
{
    CheckUnsorted();
    CheckIndex(index, Count());
    FItems[index] = item;
    Changed();
}

void TStringList::Delete(int index)
{
    CheckIndex(index, Count());
    FItems.removeAt(index);
    Changed();
}

void TStringList::Clear()
{
    if (!IsEmpty())
        SetItems({});
}

int TStringList::IndexOf(QStringView item) const
{
    if (Sorted()) {
        const int index = LowerBound(item);
        return index < Count() && Same(FItems[index], item) ? index : -1;
    }
    const auto found = std::ranges::find_if(FItems, [&](const QString& other) { return Same(other, item); });
    return found == end() ? -1 : static_cast<int>(found - begin());
}

void TStringList::Sort()
{
    std::stable_sort(FItems.begin(), FItems.end(),
        [this](const QString& left, const QString& right) { return Compare(left, right) < 0; });
    Changed();
}

void TStringList::SetSorted(bool sorted)
{
    if (!std::exchange(FOptions.Sorted, sorted) && sorted)
        Sort();
}

void TStringList::SetCaseSensitive(bool caseSensitive)
{
    if (std::exchange(FOptions.CaseSensitive, caseSensitive) != caseSensitive && Sorted())
        Sort();
}

int TStringList::IndexOfName(QStringView name) const
{
    const auto found = std::ranges::find_if(FItems, [&](const QString& line) {
        return line.indexOf(u'=') == name.size() && Same(QStringView(line).first(name.size()), name);
    });
    return found == end() ? -1 : static_cast<int>(found - begin());
}

QString TStringList::Name(int index) const
{
    const QString& line = (*this)[index];
    return line.contains(u'=') ? line.left(line.indexOf(u'=')) : QString();
}

QString TStringList::ValueFromIndex(int index) const
{
    return (*this)[index].section(u'=', 1);
}

QString TStringList::Value(QStringView name) const
{
    const int index = IndexOfName(name);
    return index < 0 ? QString() : ValueFromIndex(index);
}

void TStringList::SetValue(const QString& name, const QString& value)
{
    const int index = IndexOfName(name);
    const QString line = name + u'=' + value;
    if (value.isEmpty()) {
        if (index >= 0)
            Delete(index);
    } else if (index >= 0 && !Sorted()) {
        SetItem(index, line);
    } else {
        if (index >= 0)
            FItems.removeAt(index);
        Add(line);
    }
}

QString TStringList::Text() const
{
    return JoinLines(FItems);
}

void TStringList::SetText(QStringView text)
{
    SetItems(SplitLines(text));
}

QString TStringList::CommaText() const
{
    return JoinDelimitedText(FItems, {.StrictDelimiter = StrictDelimiter()});
}

void TStringList::SetCommaText(QStringView text)
{
    SetItems(SplitDelimitedText(text, {.StrictDelimiter = StrictDelimiter()}));
}

QString TStringList::DelimitedText() const
{
    return JoinDelimitedText(FItems, FOptions.Delimited);
}

void TStringList::SetDelimitedText(QStringView text)
{
    SetItems(SplitDelimitedText(text, FOptions.Delimited));
}

int TStringList::Compare(QStringView left, QStringView right) const
{
    return CaseSensitive() ? AnsiCompareStr(left, right) : AnsiCompareText(left, right);
}

bool TStringList::Same(QStringView left, QStringView right) const
{
    return CaseSensitive() ? left == right : SameText(left, right);
}

int TStringList::LowerBound(QStringView item) const
{
    const auto found =
        std::partition_point(begin(), end(), [&](const QString& other) { return Compare(other, item) < 0; });
    return static_cast<int>(found - begin());
}

int TStringList::Place(const QString& item)
{
    const int index = Sorted() ? LowerBound(item) : Count();
    if (index < Count() && Same(FItems[index], item)) {
        if (Duplicates() == TDuplicates::dupIgnore)
            return index;
        if (Duplicates() == TDuplicates::dupError)
            throw EStringListError(u"String list does not allow duplicates"_s);
    }
    FItems.insert(index, item);
    return index;
}

void TStringList::CheckIndex(int index, int limit)
{
    if (index < 0 || index >= limit)
        throw EStringListError(u"List index out of bounds (%1)"_s.arg(index));
}

void TStringList::CheckUnsorted() const
{
    if (Sorted())
        throw EStringListError(u"Operation not allowed on sorted list"_s);
}

void TStringList::Changed() const
{
    if (OnChange)
        OnChange();
}

} // namespace korvale
