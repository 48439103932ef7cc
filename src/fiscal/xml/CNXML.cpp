/*
 * Joins, splits and quotes delimited texts and turns variants into text, with a default for values
 * that have none.
 */
#include "fiscal/xml/CNXML.h"

#include "platform/DelimitedText.h"
#include "platform/Text.h"
#include "platform/Variant.h"

namespace korvale {

QString TCNXML::Add2Text(const QString& add, const QString& text, const QString& delimiter, bool before)
{
    // With "b" added to "a" and a comma, the result is "a,b", or "b,a" when it goes first. If both
    // are blank, the text comes back unchanged.
    if (IsBlank(add))
        return text;
    if (IsBlank(text))
        return add;
    return before ? add + delimiter + text : text + delimiter + add;
}

QStringList TCNXML::GetList(const QString& delimitedText, QChar delimiter)
{
    return SplitDelimitedText(delimitedText, {delimiter, QChar(), true});
}

QString TCNXML::ListQuoteItems(const QString& delimitedText, QChar delimiter, bool dequote)
{
    // For "a,b" this gives "'a','b'". A delimiter inside quotes still splits, also when quotes are
    // being removed.
    QStringList items = GetList(delimitedText, delimiter);
    for (QString& item : items)
        item = dequote ? DequotedStr(item) : QuotedStr(item);
    return items.join(delimiter);
}

bool TCNXML::IsEmpty(const QVariant& value)
{
    return IsBlank(Var2Str(value));
}

QString TCNXML::Var2Str(const QVariant& value, const QString& defaultText)
{
    // The default is applied twice: first for a missing value, then for one that cannot be
    // converted.
    return TryVarToStr(VarCovert(value, defaultText)).value_or(defaultText);
}

QVariant TCNXML::VarCovert(const QVariant& value, const QVariant& defaultValue)
{
    return VarIsEmptyOrNull(value) || VarType(value) == varUnknown ? defaultValue : value;
}

} // namespace korvale
