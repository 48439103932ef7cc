#pragma once

// The helper for texts and for items in delimited text.

#include "common/lib/LibBase.h"
#include "common/messages/ResourceStrings.h"
#include "platform/StringList.h"

#include <QVariant>

namespace korvale {

// Of the tests chosen, only the one that is listed last counts; with none chosen it is imEquals.
enum class TItemMatchOption {
    imCaseSensitive = 1,
    imStartsWith = 2, // the element starts with the text
    imEndsWith = 4, // the element ends with the text
    imContains = 8, // the text contains the element
    imEquals = 16,
};
Q_DECLARE_FLAGS(TItemMatchOptions, TItemMatchOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TItemMatchOptions)

enum class TReplaceFlag { rfReplaceAll = 1, rfIgnoreCase = 2 };
Q_DECLARE_FLAGS(TReplaceFlags, TReplaceFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TReplaceFlags)

class TnvStr : public TnvLibBase {
public:
    static bool IsEmpty(const QString& value, bool trim = true);
    static QVariant Coalesce(const QStringList& values, int startIndex = -1, const QString& fallback = {});

    // Only the delimiter parts items. A null quote character stands for the list's own, or for the double quote.
    static void ItemsToList(const QString& text, QChar delimiter, TStringList& list);
    static void ItemsToList(const QString& text, QChar delimiter, QChar quote, TStringList& list);
    static int ItemCount(const QString& text, QChar delimiter, QChar quote = {});
    static QString ItemAtIndex(const QString& text, int index, QChar delimiter, QChar quote = {});
    static QString ItemAtIndex(const QString& text, int index, QChar delimiter, int quoteCode);
    static QString ItemAtIndex1(const QString& text, int index, QChar delimiter, QChar quote = {});
    static QString ItemAtIndex1(const QString& text, int index, QChar delimiter, int quoteCode);
    static QString ItemFirst(const QString& text, QChar delimiter, QChar quote = {});
    static QString ItemLast(const QString& text, QChar delimiter, QChar quote = {});
    static int ItemIndex(const QString& item, const QString& text, QChar delimiter, QChar quote = {});
    static bool ItemExists(const QString& item, const QString& text, QChar delimiter, QChar quote = {});

    static int ItemIndexInArray(
        const QString& text, const QStringList& array, int startIndex = -1, TItemMatchOptions options = {});
    static bool ItemInArray(
        const QString& text, const QStringList& array, int startIndex = -1, TItemMatchOptions options = {});

    // Counted from 1 in what is left after `skipChars` characters; 0 when absent.
    static int Pos(const QString& subString, const QString& text, int skipChars = 0);

    // The first character that is not among the Latin-1 characters of `set`, or the null character.
    static QChar FirstDifferentChar(const QString& text, QByteArrayView set);

    static QString Replace(const QString& text, const QVariant& find, const QVariant& replacement, TReplaceFlags flags);
    static QString ToRichText(const QString& text);

    // Cutting from the right keeps the beginning; adding from the right pads the end.
    static QString CutToLength(const QString& text, int length, bool fromRight);
    static QString ReplicateChars(QChar character, int count);
    static QString CutOrReplicate(const QString& text, int length, bool cutFromRight, QChar fill, bool addFromRight);

    // A text that is too long becomes all fill characters, as a mark of overflow.
    static QString ReplaceShorterOrReplicate(
        const QString& text, int length, bool cutFromRight, QChar fill, bool addFromRight);
    static QString AddLeadingZeros(const QString& text, int maxLength);
    static QString FixLengthStrL(const QString& text, int length, QChar fill, bool cut);

    // The delimiter stands only between two texts that are not blank.
    static QString AddToText(const QString& addition, const QString& text, const QString& delimiter, bool addBefore);
    static QString AddToText(
        const QStringList& additions, const QString& delimiter, bool addBefore, const QString& text = {});

    // Replaces only a text; returns whether the clipboard held one.
    static bool CopyToClipboard(const QString& text);

    // Whether the text's bytes look like UTF-16 of either byte order. A guess, by statistics.
    static bool IsTextUnicode(const QString& text);

    static void HookResourceString(TResourceString resource, const QString& newText);
};

} // namespace korvale
