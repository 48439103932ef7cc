#pragma once

// Helpers for texts and values on their way into XML.

#include <QStringList>
#include <QVariant>

namespace korvale {

class TCNXML {
public:
    TCNXML() = delete;

    // Joins the two with the delimiter, `add` first or last; a blank one is left out.
    static QString Add2Text(const QString& add, const QString& text, const QString& delimiter, bool before = false);

    // Splits at the delimiter only; quotes mean nothing.
    static QStringList GetList(const QString& delimitedText, QChar delimiter);

    // Puts each item in single quotes, or takes it out of them.
    static QString ListQuoteItems(const QString& delimitedText, QChar delimiter, bool dequote = false);

    static bool IsEmpty(const QVariant& value);

    // The default stands for what is unassigned, null or an object, and for what has no text.
    static QString Var2Str(const QVariant& value, const QString& defaultText = {});
    static QVariant VarCovert(const QVariant& value, const QVariant& defaultValue);
};

} // namespace korvale
