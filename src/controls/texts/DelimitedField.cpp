/*
 * Finds the field in one pass and stops as soon as it ends.
 */
#include "controls/texts/DelimitedField.h"

namespace korvale {

QString ExtractDelimitedField(QStringView text, int index, QChar delimiter, std::optional<QChar> quote)
{
    if (index < 1)
        return text.toString();
    int field = 1;
    qsizetype start = 0;
    bool isQuoted = false;
    for (qsizetype position = 0; position < text.size(); ++position) {
        // Without a quote character this is never true, since an empty optional equals no
        // character.
        if (text[position] == quote) {
            isQuoted = !isQuoted;
        } else if (text[position] == delimiter && !isQuoted) {
            // For a;'b;c';d with index 2, the first semicolon starts field 2, the quoted one is
            // passed over, and the third returns 'b;c'.
            if (field++ == index)
                return text.sliced(start, position - start).toString();
            start = position + 1;
        }
    }
    // The last field has no delimiter after it, so it is returned here.
    return field == index ? text.sliced(start).toString() : QString();
}

} // namespace korvale
