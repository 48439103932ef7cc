#pragma once

// A reference to an element, or to none. It keeps its document alive, so it stays usable after the element has been
// deleted or the document reloaded. A name or a text that XML cannot hold raises EXmlError.

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct _xmlNode; // NOLINT(bugprone-reserved-identifier): libxml2's own name for its type.

namespace korvale {

struct TXmlTree;

class TXMLNode {
public:
    struct TAttribute {
        QString Name;
        QString Value;
    };

    TXMLNode();
    TXMLNode(std::shared_ptr<TXmlTree> tree, _xmlNode* element);

    explicit operator bool() const { return FElement != nullptr; }
    bool operator==(const TXMLNode& other) const { return FElement == other.FElement; }

    // Everything below raises EInvalidOperation when there is no element.
    _xmlNode* Handle() const;

    QString NodeName() const; // With its prefix.
    QString LocalName() const;
    QString NamespaceURI() const;
    bool IsNamed(QStringView localName) const; // Ignoring case.

    TXMLNode Parent() const;
    TXMLNode NextSibling() const;
    QList<TXMLNode> Children() const;
    QList<TXMLNode> Children(QStringView localName) const;

    // The first match among this element and all below it, in document order.
    TXMLNode Find(const std::function<bool(const TXMLNode&)>& matches) const;

    // Calls one function for each child element and the other for each piece of text, in order.
    void VisitContent(
        const std::function<void(const TXMLNode&)>& onElement, const std::function<void(const QString&)>& onText) const;

    bool HoldsElements() const;
    QString Text() const;
    void SetText(const QString& text) const; // Raises rather than drop child elements.

    // Names are written with their prefix. Namespace declarations count as attributes.
    QList<TAttribute> Attributes() const;
    std::optional<QString> Attribute(QStringView name) const;
    void SetAttribute(const QString& name, const QString& value) const;
    void SetAttributeNS(const QString& name, const QString& namespaceUri, const QString& value) const;
    void RemoveAttribute(QStringView name) const;
    // Raises EXmlError for a namespace name that a declaration cannot hold as it stands: with "<", "&", a tab or a
    // line break, or empty where there is a prefix; and for the reserved prefixes "xml" and "xmlns".
    void DeclareNamespace(const QString& prefix, const QString& namespaceUri) const;

    // Adds an element before `next`, or last. Without a namespace it gets that of its prefix, and without a prefix
    // either, this element's.
    TXMLNode AddChild(const QString& name, const QString& namespaceUri = {}, const TXMLNode& next = {}) const;

    void AddText(const QString& text, const TXMLNode& next = {}) const;

    // Adds a copy of an element of any document as the last child.
    TXMLNode AppendCopy(const TXMLNode& source) const;

    void Remove() const;

private:
    friend class TXMLDocument;

    TXMLNode NewElement(const QString& name) const;
    void EnterNamespace(const QString& name, const QString& namespaceUri) const;

    std::shared_ptr<TXmlTree> FTree;
    _xmlNode* FElement = nullptr;
};

// The two sides of "prefix:name".
QString XmlPrefix(const QString& name);
QString XmlLocalName(const QString& name);

} // namespace korvale
