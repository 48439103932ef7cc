#pragma once

// The lists of a data source's definition: texts whose items are separated by "|". The empty text has no item.

#include <QStringList>

namespace korvale {

int BarListCount(const QString& list);
/// Trimmed.
QStringList BarListItems(const QString& list);
/// Trimmed; empty when there is no such item.
QString BarListItem(const QString& list, int index);
/// Does nothing when there is no such item.
void SetBarListItem(QString& list, int index, const QString& item);

} // namespace korvale
