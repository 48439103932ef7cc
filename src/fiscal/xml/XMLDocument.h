#pragma once

// An XML document in memory. It keeps white space as it finds it, so that a signature stays valid, and it loads no
// external entities. Copies refer to the same tree. What cannot be parsed raises EXmlError.

#include "fiscal/xml/XMLNode.h"
#include "fiscal/xml/XmlUtils.h"

namespace korvale {

class TXMLDocument {
public:
    // Without an element yet. The version is 1.0 and the encoding UTF-8 unless they are given.
    explicit TXMLDocument(const QString& version = {}, const QString& encoding = {});

    static TXMLDocument FromText(const QString& text);
    static TXMLDocument FromBytes(const QByteArray& bytes);
    static TXMLDocument FromFile(const QString& fileName);

    // Has no element, and gives the text back as its own.
    static TXMLDocument Unparsed(const QString& text);

    _xmlDoc* Handle() const;
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& fileName) { FFileName = fileName; }

    QString Encoding() const;
    void SetDeclaration(const QString& version, const QString& encoding);

    TXMLNode DocumentElement() const;
    TXMLNode CreateDocumentElement(const QString& name, const QString& namespaceUri);

    // Both start with the declaration.
    QString Text() const;
    QByteArray Bytes() const { return Bytes(Encoding()); }
    QByteArray Bytes(const QString& encoding) const;

private:
    explicit TXMLDocument(TXmlDoc document);

    QByteArray Utf8(const QString& declaredEncoding) const;

    std::shared_ptr<TXmlTree> FTree;
    QString FFileName;
    std::optional<QString> FUnparsedText;
};

} // namespace korvale
