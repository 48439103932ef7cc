#include "common/settings/KeyTypeLists.h"

#include "common/lib/Convert.h"
#include "platform/Exception.h"
#include "platform/Text.h"

#include <map>
#include <mutex>

namespace korvale {

namespace {

struct TLists {
    std::recursive_mutex Lock; // a list's OnChange may read a setting
    std::map<TIniKeyType, std::shared_ptr<TStringList>> ByKeyType;
};

TLists& Lists()
{
    static TLists lists;
    return lists;
}

// Hosts keep a list as Name=Value lines: a name with "=" would never be found again, and a line break would split the
// setting in two when the list is read back.
void CheckStorable(const QString& name, const QString& value)
{
    const auto breaksLine = [](const QString& text) { return text.contains(u'\r') || text.contains(u'\n'); };
    if (name.contains(u'=') || breaksLine(name) || breaksLine(value))
        throw EArgumentException(u"The setting \"%1\" cannot be stored as a Name=Value line"_s.arg(name));
}

// Returns whether the list changed.
bool Store(TStringList& list, const QString& name, const QString& value)
{
    const int index = list.IndexOfName(name);
    if (index < 0) {
        list.Add(name + u'=' + value);
        return true;
    }
    const QString old = list.ValueFromIndex(index);
    if (old == value)
        return false;
    list.SetValue(name, value.isEmpty() ? old.first(old.indexOf(u'=') + 1) : value);
    return true;
}

} // namespace

void InstallKeyTypeList(TIniKeyType keyType, std::shared_ptr<TStringList> list)
{
    const std::scoped_lock lock(Lists().Lock);
    if (keyType != TIniKeyType::ktNone)
        Lists().ByKeyType[keyType] = std::move(list);
}

QString GetKeyTypeValue(TIniKeyType keyType, const QString& name, const QString& fallback)
{
    const std::scoped_lock lock(Lists().Lock);
    const auto list = Lists().ByKeyType[keyType];
    const int index = list && !IsBlank(name) ? list->IndexOfName(name) : -1;
    return index < 0 ? fallback : list->ValueFromIndex(index);
}

void SetKeyTypeValue(TIniKeyType keyType, const QString& name, const QString& value)
{
    const std::scoped_lock lock(Lists().Lock);
    const auto list = Lists().ByKeyType[keyType];
    if (!list || IsBlank(name))
        return;
    CheckStorable(name, value);

    // Without a line of its own the mark would overwrite the first setting.
    if (list->IsEmpty())
        list->Add(u"Changed=F"_s);
    const QString mark = list->Name(0);
    if (Store(*list, name, value) && !mark.isEmpty())
        list->SetValue(mark, u"T"_s);
}

QString BoolToDigit(bool value)
{
    return TnvConvert::ToStrNum(value);
}

} // namespace korvale
