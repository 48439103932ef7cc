/*
 * Converts document bytes to UTF-8 for the parser and back to a named encoding for writing. Both
 * directions try UTF-8 and UTF-16 first, then a 256-character table from CodePage, and leave the
 * remaining encodings to libxml2. The table serves both ways: Decode indexes it by byte, and
 * Encode searches it for the character, whose position is the byte.
 */
#include "fiscal/xml/XmlEncoding.h"

#include "fiscal/xml/LibXml.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/Windows1250.h"

#include <QRegularExpression>

#include <numeric>

namespace korvale {

namespace {

bool IsUtf8(const QString& encoding)
{
    return encoding.isEmpty() || SameText(encoding, Utf8EncodingName);
}

// The 256 characters of a Windows code page; empty for any other encoding.
QString CodePage(const QString& encoding)
{
    QByteArray bytes(256, Qt::Uninitialized);
    std::iota(bytes.begin(), bytes.end(), 0);
    if (SameText(encoding, u"windows-1250"))
        return FromWindows1250(bytes);
    // Latin-1 gives each byte the character of the same number; only the 32 positions from 0x80 to
    // 0x9F differ. The replacement must stay 32 characters long, or all later positions shift.
    if (SameText(encoding, u"windows-1252"))
        return QString::fromLatin1(bytes).replace(0x80, 32, u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ"_s);
    return {};
}

QByteArray Decode(const QByteArray& bytes, const QString& codePage)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text += codePage[static_cast<unsigned char>(byte)];
    return text.toUtf8();
}

// Works on whole code points, so a surrogate pair yields one reference: U+1F600 becomes
// "&#128512;". In windows-1252 the euro sign is found at position 128 and becomes byte 0x80.
QByteArray Encode(const QByteArray& utf8, const QString& codePage)
{
    QByteArray bytes;
    for (const uint character : QString::fromUtf8(utf8).toUcs4()) {
        // QChar holds 16 bits, so larger code points must be excluded before the search.
        const qsizetype byte = QChar::requiresSurrogates(character) ? -1 : codePage.indexOf(QChar(character));
        if (byte >= 0)
            bytes += static_cast<char>(byte);
        else
            bytes += "&#" + QByteArray::number(character) + ';';
    }
    return bytes;
}

QByteArray ConvertWithLibrary(const QByteArray& bytes, const QString& encoding, decltype(xmlCharEncInFunc) convert)
{
    const TXmlScope scope;
    const THandle<xmlCharEncodingHandler, xmlCharEncCloseFunc> handler(
        xmlFindCharEncodingHandler(encoding.toLatin1().constData()));
    if (!handler)
        throw EXmlError(u"The encoding '%1' is not supported."_s.arg(encoding));

    const TXmlBuffer input(xmlBufferCreate());
    const TXmlBuffer output(xmlBufferCreate());
    xmlBufferAdd(input.get(), reinterpret_cast<const xmlChar*>(bytes.constData()), static_cast<int>(bytes.size()));
    // One call may convert only part of the input. A pass that consumes nothing would repeat
    // forever, so it counts as invalid input.
    while (const int remaining = xmlBufferLength(input.get())) {
        convert(handler.get(), output.get(), input.get());
        if (xmlBufferLength(input.get()) == remaining)
            throw EXmlError(u"The document is not valid in the encoding '%1'."_s.arg(encoding));
    }
    return BufferBytes(output);
}

// UTF-16 without a mark is recognised by its first "<", which has a zero byte after it in
// little-endian order and before it in big-endian. Adding the mark lets DetectEncoding handle both
// cases.
QByteArray WithByteOrderMark(const QByteArray& bytes)
{
    if (bytes.startsWith(QByteArrayView("<\0", 2)))
        return "\xFF\xFE" + bytes;
    return bytes.startsWith(QByteArrayView("\0<", 2)) ? "\xFE\xFF" + bytes : bytes;
}

} // namespace

QString DeclaredXmlEncoding(const QByteArray& bytes)
{
    constexpr qsizetype longestDeclaration = 256;
    // Latin-1 accepts any byte, so the declaration can be read before the encoding is known.
    // Excluding ">" keeps the search from running on into later tags.
    static const QRegularExpression declaration(uR"(^\s*<\?xml\s[^>]*encoding\s*=\s*["']([\w.-]+))"_s);
    return declaration.match(QString::fromLatin1(bytes.left(longestDeclaration))).captured(1);
}

QByteArray XmlBytesToUtf8(const QByteArray& bytes, const QString& fallback)
{
    const QByteArray marked = WithByteOrderMark(bytes);
    const TTextEncoding mark = DetectEncoding(marked);
    // The mark outranks the declaration, so a marked document is decoded by its mark whatever
    // encoding it names.
    if (mark == TTextEncoding::teUtf8)
        return bytes.sliced(3);
    if (mark != TTextEncoding::teAnsi)
        return DecodeText(marked).toUtf8();

    const QString declared = DeclaredXmlEncoding(bytes);
    const QString encoding = declared.isEmpty() ? fallback : declared;
    if (IsUtf8(encoding))
        return bytes;
    const QString codePage = CodePage(encoding);
    return codePage.isEmpty() ? ConvertWithLibrary(bytes, encoding, xmlCharEncInFunc) : Decode(bytes, codePage);
}

QByteArray XmlBytesFromUtf8(const QByteArray& utf8, const QString& encoding)
{
    if (IsUtf8(encoding))
        return utf8;
    if (SameText(encoding, u"UTF-16"))
        return EncodeText(QString::fromUtf8(utf8), TTextEncoding::teUtf16LE);
    const QString codePage = CodePage(encoding);
    return codePage.isEmpty() ? ConvertWithLibrary(utf8, encoding, xmlCharEncOutFunc) : Encode(utf8, codePage);
}

} // namespace korvale
