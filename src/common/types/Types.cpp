/*
 * Splits text through a temporary TStringList, whose duplicate, sorting and delimiter settings are
 * made before the text is assigned.
 */
#include "common/types/Types.h"

namespace korvale {

void DelimitedTextToArray(
    const QString& text, QChar delimiter, TDuplicates duplicates, TnvArrayOfString& array, bool sorted)
{
    TStringList list;
    list.SetDuplicates(duplicates);
    list.SetSorted(sorted);
    list.SetDelimiter(delimiter);
    list.SetDelimitedText(text);
    array = list.Items();
}

} // namespace korvale
