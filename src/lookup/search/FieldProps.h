#pragma once

// The columns of a search, as a form lists them: a line "name TAB width TAB caption" for each, which may go on with
// "TAB T TAB" for a read-only one.

#include <QStringList>

namespace korvale {

struct TFieldProps {
    /// A line without a TAB gives an empty item.
    explicit TFieldProps(const QString& line);

    int WidthInPixels() const;

    QString FieldName;
    QString FieldWidth; ///< In tens of pixels.
    QString FieldCaption;
    bool FieldReadOnly = false;
};

class TFieldList : public std::vector<TFieldProps> {
public:
    void FillFromSelected(const QStringList& lines);
};

/// "name=value" lines: the field that is searched in the place of one that is shown.
inline constexpr QStringView DefaultFieldsMapping = u"acKeyView=acKey";

class TStringList;

/// The names joined for a SELECT, with the fields to which they are mapped and with the key field.
QString SearchSelectList(QStringList fieldNames, const TStringList& fieldsMapping, const QString& keyField);

} // namespace korvale
