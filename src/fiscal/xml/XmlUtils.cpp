/*
 * Loads, saves, transforms and validates XML documents with libxml2 and libxslt. Files pass
 * through XmlBytesToUtf8 and ParseXmlUtf8 on the way in, and through SerializeXml and
 * XmlBytesFromUtf8 on the way out, so the parser and serializer work in UTF-8 while the document
 * remembers its declared encoding. Library failures become EXmlError. The functions with a `raise`
 * parameter run inside Attempt, which either passes the exception on or turns it into an empty
 * result.
 */
#include "fiscal/xml/XmlUtils.h"

#include "fiscal/xml/LibXml.h"
#include "fiscal/xml/XmlEncoding.h"
#include "platform/Files.h"

#include <libxml/xmlsave.h>
#include <libxml/xmlschemas.h>
#include <libxslt/transform.h>
#include <libxslt/xsltutils.h>

#include <QFileInfo>
#include <QUrl>

#include <cstdarg>
#include <mutex>

namespace korvale {

namespace {

// The empty result is a null handle or false, depending on what the action returns. The actions
// themselves call helpers that raise, so `raise` is decided in this one place.
template <typename TAction>
auto Attempt(bool raise, TAction action) -> decltype(action())
{
    try {
        return action();
    } catch (const Exception&) {
        if (raise)
            throw;
        return {};
    }
}

int ParserOptions(TXmlParsing parsing)
{
    switch (parsing) {
    case TXmlParsing::xpDropBlanks:
        return XML_PARSE_NONET | XML_PARSE_NOBLANKS;
    case TXmlParsing::xpStylesheet:
        return XML_PARSE_NONET | XSLT_PARSE_OPTIONS;
    case TXmlParsing::xpValidate:
        return XML_PARSE_NOENT | XML_PARSE_DTDLOAD | XML_PARSE_DTDVALID;
    case TXmlParsing::xpKeepBlanks:
        break;
    }
    return XML_PARSE_NONET;
}

// The parser resolves relative references, such as a stylesheet's includes, against this address.
// It is therefore built from the absolute path and encoded as a URL.
QByteArray BaseAddress(const QString& fileName)
{
    return fileName.isEmpty() ? QByteArray() : QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()).toEncoded();
}

// libxslt keeps no record of its errors and reports them through one handler for the whole process.
class TXsltScope {
public:
    TXsltScope()
    {
        xsltInit();
        // The handler keeps a pointer to FMessages, which is one reason the scope must not be
        // copied or moved.
        xsltSetGenericErrorFunc(&FMessages, Collect);
    }

    // The body runs before the members are destroyed, so the previous handler is back in place
    // before FLock lets another thread in.
    ~TXsltScope() { xsltSetGenericErrorFunc(FContext, FHandler); }
    Q_DISABLE_COPY_MOVE(TXsltScope)

    [[noreturn]] void RaiseError() const
    {
        if (FMessages.isEmpty())
            RaiseXmlError();
        throw EXmlError(FMessages.trimmed());
    }

private:
    // The mutex is not recursive: opening a second TXsltScope on a thread that already holds one
    // would deadlock.
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }

    // libxslt may deliver one message in several calls, so the pieces are appended and trimmed
    // only in RaiseError.
    static void Collect(void* messages, const char* format, ...)
    {
        va_list arguments;
        va_start(arguments, format);
        *static_cast<QString*>(messages) += QString::vasprintf(format, arguments);
        va_end(arguments);
    }

    // Declaration order matters. The lock is taken first, and the current handler and context are
    // saved before the constructor body replaces them.
    std::lock_guard<std::mutex> FLock{Mutex()};
    TXmlScope FXmlScope;
    xmlGenericErrorFunc FHandler = xsltGenericError;
    void* FContext = xsltGenericErrorContext;
    QString FMessages;
};

} // namespace

EXmlError::EXmlError(const QString& message)
    : EXmlError(TXmlErrorRecord{message})
{
}

// The base class is initialised first, so Message is read before the record is moved from.
EXmlError::EXmlError(TXmlErrorRecord record)
    : Exception(record.Message)
    , FRecord(std::move(record))
{
}

// Must run before another libxml2 call on this thread replaces the last error. The texts are
// copied into the exception, so they outlive that error.
void RaiseXmlError()
{
    const xmlError* error = xmlGetLastError();
    if (!error || !error->message)
        throw EXmlError(u"DIXml Internal error !"_s);
    throw EXmlError(TXmlErrorRecord{QString::fromUtf8(error->message).trimmed(), QString::fromUtf8(error->file),
        error->line, error->domain, error->code});
}

void FreeXmlDoc(xmlDoc* document)
{
    xmlFreeDoc(document);
}

// This also frees the document the stylesheet was compiled from, which is why LoadXslFile gives up
// its own ownership of it.
void FreeXslStyle(xsltStylesheet* stylesheet)
{
    xsltFreeStylesheet(stylesheet);
}

void FreeXsdSchema(xmlSchema* schema)
{
    xmlSchemaFree(schema);
}

TXmlDoc ParseXmlUtf8(const QByteArray& utf8, TXmlParsing parsing, const QString& fileName)
{
    const bool validating = parsing == TXmlParsing::xpValidate;
    const TXmlScope scope(validating ? TXmlScope::TNetwork::Allowed : TXmlScope::TNetwork::Refused);
    // An XML declaration is allowed only at the very start, so a mark and surrounding white space
    // are removed first.
    const QByteArray text = (utf8.startsWith("\xEF\xBB\xBF") ? utf8.sliced(3) : utf8).trimmed();
    if (text.isEmpty())
        throw EXmlError(u"Document is empty"_s);

    const QByteArray address = BaseAddress(fileName);
    const THandle<xmlParserCtxt, xmlFreeParserCtxt> parser(xmlNewParserCtxt());
    // The bytes are already UTF-8 although the declaration may still say, for example,
    // windows-1250; XML_PARSE_IGNORE_ENC keeps the parser from decoding them a second time.
    TXmlDoc document(xmlCtxtReadMemory(parser.get(), text.constData(), static_cast<int>(text.size()),
        address.isEmpty() ? nullptr : address.constData(), nullptr, ParserOptions(parsing) | XML_PARSE_IGNORE_ENC));
    // A document without a document type declaration has nothing to be validated against and is
    // accepted even with xpValidate.
    if (!document || (validating && document->intSubset && !parser->valid))
        RaiseXmlError();

    // Keeps the declared name so that SaveXmlDoc can write the same encoding again. It must be a
    // libxml2 allocation, because the document frees it.
    if (!document->encoding)
        document->encoding = xmlStrdup(TXmlText(DeclaredXmlEncoding(text)).OrNull());
    return document;
}

TXmlDoc ParseXmlFile(const QString& fileName, TXmlParsing parsing)
{
    // A file that cannot be opened is reported as EXmlError too, like a parsing failure.
    try {
        return ParseXmlUtf8(XmlBytesToUtf8(ReadWholeFile(fileName)), parsing, fileName);
    } catch (const EFOpenError& error) {
        throw EXmlError(error.Message());
    }
}

QString XmlDocEncoding(const xmlDoc* document)
{
    return document->encoding ? FromXml(document->encoding) : Utf8EncodingName.toString();
}

// The result is UTF-8 whatever `declaredEncoding` says. A caller that declares another encoding
// must convert the bytes afterwards, as SaveXmlDoc does.
QByteArray SerializeXml(xmlDoc* document, QStringView declaredEncoding, bool format)
{
    const TXmlScope scope;
    // Declared before the writer so that it is destroyed after it, since closing the writer may
    // still write to the buffer.
    const TXmlBuffer buffer(xmlBufferCreate());
    const THandle<xmlSaveCtxt, xmlSaveClose> writer(
        xmlSaveToBuffer(buffer.get(), "UTF-8", XML_SAVE_NO_DECL | XML_SAVE_AS_XML | (format ? XML_SAVE_FORMAT : 0)));
    // The flush is needed because the buffer is read while the writer is still open.
    if (!writer || xmlSaveDoc(writer.get(), document) < 0 || xmlSaveFlush(writer.get()) < 0)
        RaiseXmlError();

    const QString version = document->version ? FromXml(document->version) : u"1.0"_s;
    QString declaration = uR"(<?xml version="%1" encoding="%2")"_s.arg(version, declaredEncoding);
    // A negative value means that the source did not state it, so nothing is written.
    if (document->standalone >= 0)
        declaration += document->standalone ? uR"( standalone="yes")"_s : uR"( standalone="no")"_s;
    return declaration.toUtf8() + "?>\n" + BufferBytes(buffer);
}

TXmlDoc LoadXmlFile(const QString& fileName, bool raise)
{
    return Attempt(raise, [&] { return ParseXmlFile(fileName, TXmlParsing::xpDropBlanks); });
}

TXmlDoc LoadXmlString(const QByteArray& utf8, bool raise)
{
    return Attempt(raise, [&] { return ParseXmlUtf8(utf8, TXmlParsing::xpDropBlanks); });
}

TXslStyle LoadXslFile(const QString& fileName, bool raise)
{
    return Attempt(raise, [&] {
        TXmlDoc source = ParseXmlFile(fileName, TXmlParsing::xpStylesheet);
        const TXsltScope scope;
        TXslStyle stylesheet(xsltParseStylesheetDoc(source.get()));
        if (!stylesheet)
            scope.RaiseError();
        // Released only after success; on failure the handle still frees the document.
        std::ignore = source.release(); // The stylesheet owns it now.
        return stylesheet;
    });
}

TXsdSchema LoadXsdFile(const QString& fileName, bool raise)
{
    return Attempt(raise, [&] {
        // Shared ownership lets the deleter below hold the source until the schema has been freed.
        const std::shared_ptr<xmlDoc> source = LoadXmlFile(fileName, true);
        const TXmlScope scope;
        const THandle<xmlSchemaParserCtxt, xmlSchemaFreeParserCtxt> parser(xmlSchemaNewDocParserCtxt(source.get()));
        xmlSchema* schema = xmlSchemaParse(parser.get());
        if (!schema)
            RaiseXmlError();
        // A compiled schema goes on pointing into its source.
        return TXsdSchema(schema, [source](xmlSchema* compiled) { FreeXsdSchema(compiled); });
    });
}

bool SaveXmlDoc(const QString& fileName, xmlDoc* document, bool raise)
{
    return Attempt(raise, [&] {
        const QString encoding = XmlDocEncoding(document);
        // Serializing and converting finish before the file is written, so a failure in either
        // leaves an existing file untouched.
        WriteWholeFile(fileName, XmlBytesFromUtf8(SerializeXml(document, encoding), encoding));
        return true;
    });
}

// Parsing first keeps malformed text out of the file. The text is passed as UTF-8 but saved in the
// encoding it declares.
bool SaveXmlString(const QString& fileName, const QByteArray& utf8, bool raise)
{
    const TXmlDoc document = LoadXmlString(utf8, raise);
    return document && SaveXmlDoc(fileName, document.get(), raise);
}

bool SaveXmlWideString(const QString& fileName, const QString& text, bool raise)
{
    return SaveXmlString(fileName, text.toUtf8(), raise);
}

QByteArray XmlDocToString(xmlDoc* document, bool format)
{
    return SerializeXml(document, Utf8EncodingName, format);
}

// Without an output file the result is returned as UTF-8; with one it is saved in the result
// document's encoding and the return value is empty.
QByteArray ApplyXsl(xmlDoc* document, xsltStylesheet* stylesheet, const QString& outputFile)
{
    const TXsltScope scope;
    const TXmlDoc result(xsltApplyStylesheet(stylesheet, document, nullptr));
    if (!result)
        scope.RaiseError();
    if (outputFile.isEmpty())
        return XmlDocToString(result.get(), false);
    SaveXmlDoc(outputFile, result.get(), true);
    return {};
}

QByteArray TransformXmlFile(const QString& xmlFile, const QString& xslFile, const QString& outputFile)
{
    const TXmlDoc document = LoadXmlFile(xmlFile, true);
    // LoadXslFile has closed its TXsltScope before ApplyXsl opens another. The temporary
    // stylesheet lives until the whole call has finished.
    return ApplyXsl(document.get(), LoadXslFile(xslFile, true).get(), outputFile);
}

QString TransformXmlFileToString(const QString& xmlFile, const QString& xslFile)
{
    return QString::fromUtf8(TransformXmlFile(xmlFile, xslFile, {}));
}

// With a null schema libxml2 relies on the schema locations named in the document itself. Both
// validity errors and internal failures give a nonzero result and raise.
void ValidateXmlDoc(xmlDoc* document, xmlSchema* schema)
{
    const TXmlScope scope;
    const THandle<xmlSchemaValidCtxt, xmlSchemaFreeValidCtxt> validator(xmlSchemaNewValidCtxt(schema));
    if (xmlSchemaValidateDoc(validator.get(), document) != 0)
        RaiseXmlError();
}

void ValidateXmlFileDoc(const QString& xmlFile, const QString& xsdFile)
{
    const TXmlDoc document = LoadXmlFile(xmlFile, true);
    // The loaded schema is a temporary that lasts until validation returns, so passing its raw
    // pointer is enough.
    ValidateXmlDoc(document.get(), xsdFile.isEmpty() ? nullptr : LoadXsdFile(xsdFile, true).get());
}

void ValidateXmlFile(const QString& xmlFile, const QString& xsdFile)
{
    ValidateXmlFileDoc(xmlFile, xsdFile);
}

} // namespace korvale
