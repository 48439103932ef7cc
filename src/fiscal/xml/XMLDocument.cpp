/*
 * Holds a libxml2 document in a tree that copies and nodes share, and converts between it and
 * texts, bytes and files. Texts and bytes pass through UTF-8 in both directions. Since a node is a
 * co-owner of the tree, it stays usable after the document object is gone.
 */
#include "fiscal/xml/XMLDocument.h"

#include "fiscal/xml/XmlEncoding.h"
#include "fiscal/xml/XmlTree.h"
#include "platform/Text.h"

namespace korvale {

namespace {

TXmlDoc NewDocument()
{
    const TXmlScope scope;
    return TXmlDoc(xmlNewDoc(nullptr));
}

// libxml2 frees these fields with the document, so the new value has to come from its own
// allocator, through xmlStrdup.
void Replace(const xmlChar*& field, const QString& value, QStringView fallback)
{
    xmlFree(const_cast<xmlChar*>(field));
    field = xmlStrdup(TXmlText(IsBlank(value) ? fallback : value));
}

} // namespace

TXMLDocument::TXMLDocument(const QString& version, const QString& encoding)
    : TXMLDocument(NewDocument())
{
    SetDeclaration(version, encoding);
}

TXMLDocument::TXMLDocument(TXmlDoc document)
    : FTree(std::make_shared<TXmlTree>(TXmlTree{std::move(document)}))
{
}

TXMLDocument TXMLDocument::FromText(const QString& text)
{
    return TXMLDocument(ParseXmlUtf8(text.toUtf8(), TXmlParsing::xpKeepBlanks));
}

TXMLDocument TXMLDocument::FromBytes(const QByteArray& bytes)
{
    return TXMLDocument(ParseXmlUtf8(XmlBytesToUtf8(bytes), TXmlParsing::xpKeepBlanks));
}

TXMLDocument TXMLDocument::FromFile(const QString& fileName)
{
    TXMLDocument document(ParseXmlFile(fileName, TXmlParsing::xpKeepBlanks));
    document.FFileName = fileName;
    return document;
}

// The tree stays empty with the default declaration. The optional tells an empty text from no text
// at all.
TXMLDocument TXMLDocument::Unparsed(const QString& text)
{
    TXMLDocument document;
    document.FUnparsedText = text;
    return document;
}

xmlDoc* TXMLDocument::Handle() const
{
    return FTree->Document.get();
}

QString TXMLDocument::Encoding() const
{
    return XmlDocEncoding(Handle());
}

void TXMLDocument::SetDeclaration(const QString& version, const QString& encoding)
{
    Replace(Handle()->version, version, u"1.0");
    Replace(Handle()->encoding, encoding, Utf8EncodingName);
}

TXMLNode TXMLDocument::DocumentElement() const
{
    return {FTree, xmlDocGetRootElement(Handle())};
}

TXMLNode TXMLDocument::CreateDocumentElement(const QString& name, const QString& namespaceUri)
{
    // Without this check xmlDocSetRootElement would put the new element in the place of the old
    // root.
    if (DocumentElement())
        throw EXmlError(u"The document already has its element."_s);
    TXMLNode element = TXMLNode(FTree, nullptr).NewElement(name);
    xmlDocSetRootElement(Handle(), element.Handle());
    element.EnterNamespace(name, namespaceUri);
    return element;
}

QString TXMLDocument::Text() const
{
    return QString::fromUtf8(Utf8(Encoding()));
}

// The encoding is used twice, for the declaration and for the bytes, so that the two agree.
QByteArray TXMLDocument::Bytes(const QString& encoding) const
{
    return XmlBytesFromUtf8(Utf8(encoding), encoding);
}

// The kept text counts only while there is no element; once one is created, the tree is written
// instead.
QByteArray TXMLDocument::Utf8(const QString& declaredEncoding) const
{
    return FUnparsedText && !DocumentElement() ? FUnparsedText->toUtf8() : SerializeXml(Handle(), declaredEncoding);
}

} // namespace korvale
