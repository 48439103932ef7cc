/*
 * Looks up columns by name, fills in default captions and widths, and lengthens the five lists so
 * that the setters find an item to change.
 */
#include "dataaccess/source/DataSourceColumns.h"

#include "platform/NumberText.h"
#include "platform/Text.h"

namespace korvale {

namespace {

constexpr int DefaultWidth = 100;

void Pad(QString& list, int count, const QString& filler)
{
    while (BarListCount(list) < count)
        list += list.isEmpty() ? filler : u'|' + filler;
}

} // namespace

int TVoDataSourceColumns::IndexOfFieldName(const QString& name) const
{
    const QStringList names = BarListItems(FieldNames);
    const auto found = std::ranges::find_if(names, [&](const QString& item) { return SameText(item, name); });
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

QString TVoDataSourceColumns::GetDisplayName(int index) const
{
    return BarListItem(DisplayNames.isEmpty() ? FieldNames : DisplayNames, index);
}

int TVoDataSourceColumns::GetWidth(int index) const
{
    const int width = StrToIntDef(BarListItem(Widths, index), DefaultWidth);
    // The sign is dropped, so "-80" gives 80. The lowest int has no positive counterpart and would
    // overflow in std::abs.
    return width == std::numeric_limits<int>::min() ? DefaultWidth : std::abs(width);
}

void TVoDataSourceColumns::EnsureColumns(int count)
{
    // The filler is a blank because an empty one would leave an empty list empty, and Pad would
    // loop forever.
    for (QString* list : {&FieldNames, &DisplayNames, &DisplayFormats, &NullValues})
        Pad(*list, count, u" "_s);
    Pad(Widths, count, QString::number(DefaultWidth));
}

} // namespace korvale
