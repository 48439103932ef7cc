// A dataset as XML: under the root a ROW for each record, and in it an element for each field.

#include "component/nvdatabase/exchange/Transfer.h"
#include "component/nvdatabase/functions/DbFunctions.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Handle.h"
#include "platform/Text.h"

#include <libxml/parser.h>

namespace korvale {

namespace {

using TDocument = THandle<xmlDoc, xmlFreeDoc>;

constexpr auto RowElement = "ROW";
constexpr auto NameAttribute = "name"; // The field's name, where it cannot be the element's.
constexpr auto NullAttribute = "null";
constexpr auto EncodingAttribute = "encoding"; // The text is the Base64 of its UTF-8.

const xmlChar* Xml(const char* text)
{
    return reinterpret_cast<const xmlChar*>(text);
}

QString Text(const xmlChar* text)
{
    // A null pointer gives an empty string, which is how a missing attribute reads in ReadField.
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

// Takes ownership of a string that libxml2 allocated and frees it with xmlFree once its text has
// been copied.
QString TakeText(xmlChar* text)
{
    return Text(std::unique_ptr<xmlChar, xmlFreeFunc>(text, xmlFree).get());
}

bool IsElementName(const QByteArray& name)
{
    // The 0 allows no blanks around the name. "Unit Price", "2nd" and names with a colon are
    // refused.
    return xmlValidateNCName(Xml(name.constData()), 0) == 0;
}

// XML 1.0 has no way to write most control characters, not even as a reference, nor U+FFFE and
// U+FFFF.
bool XmlCanHold(const QString& text)
{
    return std::ranges::none_of(
        text, [](QChar c) { return (c < u' ' && c != u'\t' && c != u'\r' && c != u'\n') || c.unicode() >= 0xFFFE; });
}

// A null becomes an empty element with null="true", which keeps it apart from an empty text. A
// field called "Unit Price" becomes a FIELD element with that name as its attribute.
void WriteField(xmlNode* row, const TField& field)
{
    QString text = field.IsNull() ? QString() : InvariantText(field.Value(), field.DataType());
    const bool encoded = !XmlCanHold(text);
    // The letter A followed by U+0001 is written as "QQE=". Binary values are already Base64 text
    // from InvariantText, so they are not encoded a second time.
    if (encoded)
        text = QString::fromLatin1(text.toUtf8().toBase64());

    const QByteArray name = field.FieldName().toUtf8();
    // xmlNewTextChild escapes & and < in the text; xmlNewChild would take an ampersand as the
    // start of an entity reference.
    xmlNode* element = xmlNewTextChild(
        row, nullptr, Xml(IsElementName(name) ? name.constData() : "FIELD"), Xml(text.toUtf8().constData()));
    if (!IsElementName(name))
        xmlNewProp(element, Xml(NameAttribute), Xml(name.constData()));
    if (field.IsNull())
        xmlNewProp(element, Xml(NullAttribute), Xml("true"));
    if (encoded)
        xmlNewProp(element, Xml(EncodingAttribute), Xml("base64"));
}

QByteArray WriteDocument(TDataSet& dataSet, const QString& rootName)
{
    const QByteArray name = rootName.isEmpty() ? "DATA" : rootName.toUtf8();
    // Tested before any record is read. TryExport logs the error and gives false.
    if (!IsElementName(name))
        throw EArgumentException(Format(u"'%s' cannot be the name of an XML element", rootName));

    xmlInitParser();
    const TDocument document(xmlNewDoc(Xml("1.0")));
    xmlNode* root = xmlNewDocNode(document.get(), nullptr, Xml(name.constData()), nullptr);
    xmlDocSetRootElement(document.get(), root); // The document owns it from here.
    ForEachRecord(dataSet, [&] {
        xmlNode* row = xmlNewChild(root, nullptr, Xml(RowElement), nullptr);
        for (const TField& field : dataSet.Fields())
            WriteField(row, field);
    });

    xmlChar* bytes = nullptr;
    int size = 0;
    // The last argument asks for indentation. The blanks this puts between elements do no harm on
    // import, because ChildElements skips text nodes.
    xmlDocDumpFormatMemoryEnc(document.get(), &bytes, &size, "UTF-8", 1);
    const std::unique_ptr<xmlChar, xmlFreeFunc> owner(bytes, xmlFree);
    if (!bytes)
        throw EStreamError(u"The XML document cannot be written"_s);
    return {reinterpret_cast<const char*>(bytes), size};
}

TDocument ReadDocument(const QString& fileName)
{
    const QByteArray bytes = ReadWholeFile(fileName);
    xmlInitParser();
    const THandle<xmlParserCtxt, xmlFreeParserCtxt> parser(xmlNewParserCtxt());
    // Large blobs need the parser's limits lifted, which is safe only where no entity can be declared.
    parser->sax->internalSubset = [](void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
        // Called when a DOCTYPE begins, before its declarations are read. Stopping leaves
        // XML_ERR_USER_STOP in the parser, by which the check below knows this case.
        xmlStopParser(static_cast<xmlParserCtxt*>(context));
    };
    TDocument document(xmlCtxtReadMemory(parser.get(), bytes.constData(), static_cast<int>(bytes.size()), nullptr,
        nullptr, XML_PARSE_NONET | XML_PARSE_HUGE | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));

    // Must come before the test for a missing document, which would otherwise report the stop as
    // an ordinary parse error.
    if (parser->errNo == XML_ERR_USER_STOP)
        FailImport(fileName, u"a document type declaration is not allowed"_s);
    if (!document) {
        const xmlError* error = xmlCtxtGetLastError(parser.get());
        FailImport(fileName,
            error ? Format(u"line %d: %s", error->line, Trim(QString::fromUtf8(error->message))) : u"it is empty"_s);
    }
    return document;
}

// The nodes still belong to the document, so it must outlive the vector.
std::vector<xmlNode*> ChildElements(xmlNode* parent)
{
    std::vector<xmlNode*> children;
    for (xmlNode* child = xmlFirstElementChild(parent); child; child = xmlNextElementSibling(child))
        children.push_back(child);
    return children;
}

void ReadField(xmlNode* element, const TDataSet& dataSet)
{
    const auto attribute = [&](const char* name) { return TakeText(xmlGetProp(element, Xml(name))); };
    const QString name = attribute(NameAttribute);
    // The name attribute wins over the element's name, since WriteField sets it only where the
    // element is a mere FIELD. Elements without a field to fill are ignored.
    TField* field = FieldToFill(dataSet, name.isEmpty() ? Text(element->name) : name);
    if (!field)
        return;

    QString text = TakeText(xmlNodeGetContent(element));
    // This undoes only the wrapping of WriteField. The Base64 of a binary value carries no such
    // attribute and is decoded by InvariantValue.
    if (attribute(EncodingAttribute) == u"base64")
        text = QString::fromUtf8(DecodeBase64(text));
    // A null must not reach InvariantValue: its text is empty, which is no valid number or date.
    if (attribute(NullAttribute) == u"true")
        field->Clear();
    else
        field->SetValue(InvariantValue(text, field->DataType()));
}

} // namespace

bool TdbFunctions::ExportDatasetToXML(TDataSet& dataSet, const QString& fileName, const QString& rootName)
{
    return TryExport(dataSet, fileName, [&] { return WriteDocument(dataSet, rootName); });
}

void TdbFunctions::ImportDatasetFromXML(TDataSet& dataSet, const QString& fileName)
{
    const TDocument document = ReadDocument(fileName);
    const std::vector<xmlNode*> rows = ChildElements(xmlDocGetRootElement(document.get()));
    // All rows are checked before the first is appended, so a foreign element leaves the dataset
    // unchanged. The root's name is not checked, as the export lets the caller choose it.
    for (const xmlNode* row : rows) {
        if (!xmlStrEqual(row->name, Xml(RowElement)))
            FailImport(fileName, Format(u"the element '%s' stands where a ROW should", Text(row->name)));
    }
    ImportRecords(dataSet, fileName, std::ssize(rows), [&](qsizetype index) {
        AppendFilled(dataSet, [&] {
            for (xmlNode* element : ChildElements(rows[static_cast<size_t>(index)]))
                ReadField(element, dataSet);
        });
    });
}

} // namespace korvale
