/*
 * Parses the column lines of a search and builds its select list.
 */
#include "lookup/search/FieldProps.h"

#include "common/sql/SqlText.h"
#include "platform/NumberText.h"
#include "platform/StringList.h"

namespace korvale {

TFieldProps::TFieldProps(const QString& line)
{
    const QStringList parts = line.split(u'\t');
    if (parts.size() < 2)
        return;
    FieldName = parts[0];
    // With just two parts the second is the caption and the width stays empty, which WidthInPixels
    // turns into 0.
    if (parts.size() > 2)
        FieldWidth = parts[1];
    FieldCaption = parts[parts.size() > 2 ? 2 : 1];
    // The T counts only with a TAB after it, which makes a fifth part.
    FieldReadOnly = parts.size() > 4 && parts[3] == u"T";
}

int TFieldProps::WidthInPixels() const
{
    return 10 * StrToIntDef(FieldWidth, 0);
}

void TFieldList::FillFromSelected(const QStringList& lines)
{
    for (const QString& line : lines)
        emplace_back(line);
}

QString SearchSelectList(QStringList fieldNames, const TStringList& fieldsMapping, const QString& keyField)
{
    fieldNames.removeAll(QString());
    QStringList additions;
    for (const QString& name : std::as_const(fieldNames))
        additions << fieldsMapping.Value(name);
    additions << keyField;
    return MergeSqlLists(fieldNames.join(u", "), additions.join(u", "));
}

} // namespace korvale
