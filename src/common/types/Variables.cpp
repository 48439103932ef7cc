/*
 * Keeps named values, objects and interfaces in three separate lists and finds entries by name,
 * ignoring case, with a linear search. Values pass through SetVariable, which replaces an existing
 * entry or adds a new one, in name order while FSorted is set. The copying and loading methods
 * build on it and so inherit its rules. With FReadOnly set, methods such as SetVariable, Insert
 * and Clear return without an error.
 */
#include "common/types/Variables.h"

#include "platform/Exception.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/Text.h"
#include "platform/Variant.h"

#include <algorithm>

namespace korvale {

namespace {

template <typename TList>
int IndexOfName(const TList& list, const QString& name)
{
    // The first match wins, which matters for objects, since AddObject accepts a name twice.
    const auto found = std::ranges::find_if(list, [&](const auto& entry) { return SameText(entry.Name, name); });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

constexpr auto NameOrder = [](const auto& left, const auto& right) {
    return AnsiCompareText(left.Name, right.Name) < 0;
};

} // namespace

void TnvVariables::SetSorted(bool sorted)
{
    if (FReadOnly)
        return;
    FSorted = sorted;
    // Switching sorting off keeps the present order; only later additions go to the end.
    if (sorted)
        std::stable_sort(FList.begin(), FList.end(), NameOrder);
}

QVariant TnvVariables::GetVariable(const QString& name) const
{
    const int index = IndexOf(name);
    // A missing name gives Null, which GetInt and GetBool turn into their fallback, just as they
    // do for a stored Null.
    return index < 0 ? Null() : FList[index].Item;
}

void TnvVariables::SetVariable(const QString& name, const QVariant& value)
{
    if (FReadOnly)
        return;
    const TNamed<QVariant> entry{name, value};
    // An existing entry keeps its place and the spelling of its name.
    if (const int index = IndexOf(name); index >= 0)
        FList[index].Item = value;
    else
        FList.insert(FSorted ? std::upper_bound(FList.cbegin(), FList.cend(), entry, NameOrder) : FList.cend(), entry);
}

QVariant TnvVariables::GetValue(int index) const
{
    // An index out of range gives 0 here, not Null as an unknown name does in GetVariable.
    return FList.value(index, {{}, 0}).Item;
}

void TnvVariables::SetValue(int index, const QVariant& value)
{
    if (CanChange(index, FList.size()))
        FList[index].Item = value;
}

QString TnvVariables::GetName(int index) const
{
    return FList.value(index).Name;
}

int TnvVariables::IndexOf(const QString& name) const
{
    return IndexOfName(FList, name);
}

void TnvVariables::CheckUnsorted() const
{
    // Renaming or placing an entry by hand would break the order that SetVariable's search relies
    // on.
    if (FSorted)
        throw EStringListError(u"Operation not allowed on sorted list"_s);
}

void TnvVariables::SetName(int index, const QString& name)
{
    if (!CanChange(index, FList.size()))
        return;
    CheckUnsorted();
    FList[index].Name = name;
}

void TnvVariables::Insert(int position, const QString& name)
{
    if (FReadOnly)
        return;
    CheckUnsorted();
    // A new name may go to the end, an existing one is only moved. With three entries the highest
    // position is 3 for a new name and 2 for a present one.
    if (position < 0 || position > Count() - (IndexOf(name) < 0 ? 0 : 1))
        throw EStringListError(Format(u"List index out of bounds (%d)", position));
    // This resets the value of an existing variable to 0. The list is unsorted here, so a new one
    // lands at the end and is then moved.
    SetVariable(name, 0);
    FList.move(IndexOf(name), position);
}

int TnvVariables::GetInt(const QString& name, int fallback) const
{
    const QVariant value = GetVariable(name);
    return VarIsNull(value) ? fallback : VarToInt(value);
}

bool TnvVariables::GetBool(const QString& name, bool fallback) const
{
    const QVariant value = GetVariable(name);
    return VarIsNull(value) ? fallback : StrToBool(VarToStr(value));
}

QString TnvVariables::GetAsString(const QString& name) const
{
    return VarToStr(GetVariable(name));
}

int TnvVariables::GetAsinteger(const QString& name) const
{
    // A missing variable and a text that is no integer both give -1, the same as a stored -1.
    return StrToIntDef(TryVarToStr(GetVariable(name)).value_or(QString()), -1);
}

void TnvVariables::SetAsinteger(const QString& name, int value)
{
    // The number is stored as text, so GetVariable returns a string afterwards.
    SetVariable(name, QString::number(value));
}

void TnvVariables::Delete(int index)
{
    if (CanChange(index, FList.size()))
        FList.removeAt(index);
}

void TnvVariables::AddObject(const QString& name, QObject* object)
{
    if (!FReadOnly)
        FObjects.append({name, object});
}

QObject* TnvVariables::GetObject(const QString& name) const
{
    return FObjects.value(IndexOfObj(name)).Item;
}

int TnvVariables::IndexOfObj(const QString& name) const
{
    return IndexOfName(FObjects, name);
}

QString TnvVariables::Name4Object(int index) const
{
    return FObjects.value(index).Name;
}

void TnvVariables::DeleteObj(int index)
{
    if (CanChange(index, FObjects.size()))
        FObjects.removeAt(index);
}

const std::any* TnvVariables::FindInterface(const QString& name) const
{
    const int index = IndexOfName(FInterfaces, name);
    // The pointer leads into the list, so do not keep it across changes to FInterfaces.
    return index < 0 ? nullptr : &FInterfaces[index].Item;
}

void TnvVariables::DeleteInterface(const QString& name)
{
    // An unknown name reaches CanChange as index -1.
    if (const int index = IndexOfName(FInterfaces, name); CanChange(index, FInterfaces.size()))
        FInterfaces.removeAt(index);
}

void TnvVariables::Clear()
{
    if (FReadOnly)
        return;
    // FInterfaces and the sorting flag are left as they are.
    FList.clear();
    FObjects.clear();
}

// The loops below walk copies, since source and target may be one list.

void TnvVariables::Assign(const TnvVariables& source)
{
    if (FReadOnly)
        return;
    for (const auto values = source.FList; const auto& [name, value] : values)
        SetVariable(name, value);
    // Objects are replaced as a whole, whereas the values above are merged: variables that the
    // source lacks remain.
    FObjects = source.FObjects;
}

void TnvVariables::CopyTo(TnvVariables* target) const
{
    if (!target)
        return;
    const auto values = FList;
    const auto objects = FObjects;
    // Walking backwards reverses the order of names new to an unsorted target: a, b arrive as b,
    // a.
    for (auto entry = values.rbegin(); entry != values.rend(); ++entry)
        target->SetVariable(entry->Name, entry->Item);
    for (auto entry = objects.rbegin(); entry != objects.rend(); ++entry)
        target->AddObject(entry->Name, entry->Item);
}

void TnvVariables::AddFromVariables(const TnvVariables& source)
{
    for (const auto values = source.FList; const auto& [name, value] : values)
        SetVariable(name, VarToStr(value));
}

void TnvVariables::SaveToStrings(TStringList& lines) const
{
    for (const auto& [name, value] : FList)
        lines.SetValue(name, VarToStr(value));
}

void TnvVariables::AddFromStrings(const TStringList& lines)
{
    for (int index = 0; index < lines.Count(); ++index) {
        // Lines without an equals sign are skipped. The values arrive as text, whatever type they
        // had when saved.
        if (lines[index].contains(u'='))
            SetVariable(lines.Name(index), lines.ValueFromIndex(index));
    }
}

} // namespace korvale
