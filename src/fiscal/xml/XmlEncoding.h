#pragma once

// Between the bytes of an XML document and its text. The Windows code pages are converted here, because libxml2
// knows them only where it was built with iconv. An encoding that neither knows raises EXmlError.

#include <QByteArray>
#include <QString>

namespace korvale {

inline constexpr QStringView Utf8EncodingName = u"UTF-8";

// The encoding named by the declaration at the start; empty without one.
QString DeclaredXmlEncoding(const QByteArray& bytes);

// Goes by the byte-order mark, else the declaration, else `fallback`, else takes the bytes for UTF-8.
// The declaration is left as it stands.
QByteArray XmlBytesToUtf8(const QByteArray& bytes, const QString& fallback = {});

// What the encoding lacks becomes a character reference.
QByteArray XmlBytesFromUtf8(const QByteArray& utf8, const QString& encoding);

} // namespace korvale
