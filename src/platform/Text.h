#pragma once

// Trimming, comparing, quoting and splitting of texts.

#include "platform/Literals.h"

#include <QStringList>

namespace korvale {

inline constexpr QStringView LineBreak = u"\r\n";

// These remove blanks and control characters, unlike QString::trimmed, which goes by Unicode white space.
QString Trim(QStringView text);
QString TrimLeft(QStringView text);
QString TrimRight(QStringView text);
QStringView TrimmedView(QStringView text);
bool IsBlank(QStringView text);

// Equality and order by code point, ignoring case.
bool SameText(QStringView left, QStringView right);
int CompareText(QStringView left, QStringView right);

// The order that people expect, the same on every system: c, č, ć, d, đ; other accents and then case only break
// ties. Zero only for texts that are equal (but for case, in AnsiCompareText).
int AnsiCompareText(QStringView left, QStringView right);
int AnsiCompareStr(QStringView left, QStringView right);

// The text between two quotes, with the quotes inside doubled.
QString QuotedStr(QStringView text, QChar quote = u'\'');

// The inverse. A text that does not start with the quote is returned as it is.
QString DequotedStr(QStringView text, QChar quote = u'\'');

// Reads the quoted text at the start of `rest` and moves `rest` past it. Without a closing quote it runs to the end.
QString ExtractQuotedStr(QStringView& rest, QChar quote);

// Lines end at CR, LF or CR LF; a break at the very end starts no new line.
QStringList SplitLines(QStringView text);

// Each line, the last one too, followed by CR LF.
QString JoinLines(const QStringList& lines);

} // namespace korvale
