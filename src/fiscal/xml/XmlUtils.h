#pragma once

// Loading, saving, schema validation and XSL transformation of XML files, over libxml2 and libxslt.
// With `raise` a failure is an EXmlError; without, the result is null or false. Nothing here uses the network.

#include "platform/Exception.h"
#include "platform/Handle.h"

// NOLINTBEGIN(bugprone-reserved-identifier): the libraries' own names for their types.
struct _xmlDoc;
struct _xmlSchema;
struct _xsltStylesheet;
// NOLINTEND(bugprone-reserved-identifier)

namespace korvale {

// A copy of the library's record of an error.
struct TXmlErrorRecord {
    QString Message;
    QString File = {};
    int Line = 0;
    int Domain = 0;
    int Code = 0;
};

class EXmlError : public Exception {
public:
    explicit EXmlError(const QString& message);
    explicit EXmlError(TXmlErrorRecord record);

    const TXmlErrorRecord& Record() const { return FRecord; }

private:
    TXmlErrorRecord FRecord;
};

// Raises the library's last error on this thread.
[[noreturn]] void RaiseXmlError();

void FreeXmlDoc(_xmlDoc* document);
void FreeXslStyle(_xsltStylesheet* stylesheet);
void FreeXsdSchema(_xmlSchema* schema);
using TXmlDoc = THandle<_xmlDoc, FreeXmlDoc>;
using TXslStyle = THandle<_xsltStylesheet, FreeXslStyle>;
using TXsdSchema = std::shared_ptr<_xmlSchema>;

enum class TXmlParsing {
    xpKeepBlanks,
    xpDropBlanks,
    xpStylesheet, // Expands the entities that the document defines.
    xpValidate, // Fetches the DTD and external entities, wherever they are, and holds the document to them.
};

// Blanks or a byte-order mark before the declaration are skipped. The file name locates relative references.
TXmlDoc ParseXmlUtf8(const QByteArray& utf8, TXmlParsing parsing, const QString& fileName = {});
TXmlDoc ParseXmlFile(const QString& fileName, TXmlParsing parsing);

// The document's own encoding, UTF-8 if it names none.
QString XmlDocEncoding(const _xmlDoc* document);

// UTF-8, whichever encoding the declaration is to name.
QByteArray SerializeXml(_xmlDoc* document, QStringView declaredEncoding, bool format = false);

// These two drop text nodes that are only blanks.
TXmlDoc LoadXmlFile(const QString& fileName, bool raise);
TXmlDoc LoadXmlString(const QByteArray& utf8, bool raise);
TXslStyle LoadXslFile(const QString& fileName, bool raise);
TXsdSchema LoadXsdFile(const QString& fileName, bool raise);

// In the document's encoding. An existing file stays until the new one is whole.
bool SaveXmlDoc(const QString& fileName, _xmlDoc* document, bool raise);
bool SaveXmlString(const QString& fileName, const QByteArray& utf8, bool raise);
bool SaveXmlWideString(const QString& fileName, const QString& text, bool raise);
QByteArray XmlDocToString(_xmlDoc* document, bool format);

// The result goes into the output file when one is named, and is otherwise returned as UTF-8.
QByteArray ApplyXsl(_xmlDoc* document, _xsltStylesheet* stylesheet, const QString& outputFile);
QByteArray TransformXmlFile(const QString& xmlFile, const QString& xslFile, const QString& outputFile);
QString TransformXmlFileToString(const QString& xmlFile, const QString& xslFile);

// These raise for an invalid document. With no schema it is held to the local schemas that it names itself.
void ValidateXmlDoc(_xmlDoc* document, _xmlSchema* schema);
void ValidateXmlFileDoc(const QString& xmlFile, const QString& xsdFile);
void ValidateXmlFile(const QString& xmlFile, const QString& xsdFile);

} // namespace korvale
