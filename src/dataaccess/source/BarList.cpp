/*
 * Reads and rewrites "|"-separated texts by position, splitting the text anew at each call instead
 * of keeping a parsed list.
 */
#include "dataaccess/source/BarList.h"

#include "platform/Text.h"

namespace korvale {

int BarListCount(const QString& list)
{
    return list.isEmpty() ? 0 : static_cast<int>(list.count(u'|')) + 1;
}

QStringList BarListItems(const QString& list)
{
    // Splitting an empty text would give one empty item, against the count of 0.
    QStringList items = list.isEmpty() ? QStringList() : list.split(u'|');
    for (QString& item : items)
        item = Trim(item);
    return items;
}

QString BarListItem(const QString& list, int index)
{
    return BarListItems(list).value(index);
}

void SetBarListItem(QString& list, int index, const QString& item)
{
    if (index < 0 || index >= BarListCount(list))
        return;
    QStringList items = list.split(u'|');
    items[index] = item;
    list = items.join(u'|');
}

} // namespace korvale
