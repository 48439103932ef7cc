/*
 * Wraps single libxml2 elements: moving between them, reading and changing their content, and
 * keeping their names and namespaces consistent. A node pairs a raw pointer with shared ownership
 * of the tree, and the methods reach the pointer through Handle(), which raises on a null node.
 * Names and texts are checked before they enter the tree. A new element is created loose,
 * inserted, and only then given its namespace, because prefixes are looked up through its
 * ancestors. Removed elements stay with the tree, so other nodes that point to them remain valid.
 */
#include "fiscal/xml/XMLNode.h"

#include "fiscal/xml/XmlTree.h"
#include "platform/Text.h"

#include <libxml/chvalid.h>

namespace korvale {

namespace {

constexpr QStringView DeclarationName = u"xmlns";
constexpr QStringView DeclarationNamespace = u"http://www.w3.org/2000/xmlns/";
constexpr QStringView ReservedPrefix = u"xml";
constexpr QStringView ReservedNamespace = u"http://www.w3.org/XML/1998/namespace";

// Serves elements and attributes alike. An element whose prefix is not declared has no namespace
// but carries the prefix in its name, so the result is "p:A" in both cases.
template <typename TNode>
QString QualifiedName(const TNode* node)
{
    const QString name = FromXml(node->name);
    return node->ns && node->ns->prefix ? FromXml(node->ns->prefix) + u':' + name : name;
}

void CheckName(const QString& name)
{
    if (xmlValidateQName(TXmlText(name), 0) != 0)
        throw EXmlError(u"'%1' is not a valid XML name."_s.arg(name));
}

void CheckText(const QString& text)
{
    for (const QChar character : text) {
        const int code = character.unicode();
        // The loop sees UTF-16 units, so a character above U+FFFF arrives as two surrogates.
        // xmlIsCharQ would refuse each half, which is why they are let through.
        if (!character.isSurrogate() && !xmlIsCharQ(code))
            throw EXmlError(u"XML cannot hold the character with the code %1."_s.arg(code));
    }
}

// The writer puts a namespace's name into its declaration as it stands, so these would come back as other
// characters, or as no XML at all. Only the default namespace can be undeclared with an empty name.
void CheckNamespaceName(const QString& prefix, const QString& namespaceUri)
{
    if (!prefix.isEmpty() && namespaceUri.isEmpty())
        throw EXmlError(u"The prefix '%1' cannot stand for an empty namespace name."_s.arg(prefix));
    // Both are bound for good: "xml" to its namespace, "xmlns" to none that a document declares.
    if (prefix == DeclarationName || (prefix == ReservedPrefix) != (namespaceUri == ReservedNamespace)
        || namespaceUri == DeclarationNamespace)
        throw EXmlError(u"The prefix '%1' cannot be declared for the namespace '%2'."_s.arg(prefix, namespaceUri));
    CheckText(namespaceUri);
    if (namespaceUri.contains(u'<') || namespaceUri.contains(u'&') || namespaceUri.contains(u'\t')
        || namespaceUri.contains(u'\n') || namespaceUri.contains(u'\r'))
        throw EXmlError(u"'%1' cannot be written as the name of a namespace."_s.arg(namespaceUri));
}

// The tree takes the node over.
void Insert(xmlNode* node, xmlNode* parent, xmlNode* next)
{
    // With a `next`, the place follows from that node and `parent` is not used. libxml2 may merge
    // a text node into a neighbouring text and free it, so such a node must not be used
    // afterwards.
    if (next)
        xmlAddPrevSibling(next, node);
    else
        xmlAddChild(parent, node);
}

// Looks at real attributes only; namespace declarations are kept in a separate list and are not
// found here.
xmlAttr* FindAttribute(const xmlNode* element, QStringView name)
{
    xmlAttr* attribute = element->properties;
    while (attribute && QualifiedName(attribute) != name)
        attribute = attribute->next;
    return attribute;
}

xmlNs* NamespaceOfPrefix(xmlNode* element, const QString& prefix)
{
    // libxml2 looks for the default namespace when the prefix is null; an empty string would not
    // match it.
    return xmlSearchNs(element->doc, element, TXmlText(prefix).OrNull());
}

// A prefix under which an attribute of the element is in the namespace.
QString AttributePrefix(xmlNode* element, const QString& namespaceUri)
{
    // An attribute without a prefix is in no namespace, so a default declaration of the same
    // namespace is no help. In that case the first free name is taken: NS2 if NS1 is already
    // bound.
    const xmlNs* declared = xmlSearchNsByHref(element->doc, element, TXmlText(namespaceUri));
    if (declared && declared->prefix)
        return FromXml(declared->prefix);
    int number = 1;
    while (NamespaceOfPrefix(element, u"NS%1"_s.arg(number)))
        ++number;
    return u"NS%1"_s.arg(number);
}

xmlNs* RequireNamespace(const TXMLNode& element, const QString& prefix, const QString& namespaceUri)
{
    // A prefix bound to another namespace further up is declared anew on this element. The second
    // lookup then finds the new declaration.
    const xmlNs* inScope = NamespaceOfPrefix(element.Handle(), prefix);
    if (!inScope || FromXml(inScope->href) != namespaceUri)
        element.DeclareNamespace(prefix, namespaceUri);
    return NamespaceOfPrefix(element.Handle(), prefix);
}

} // namespace

TXMLNode::TXMLNode() = default;

// Whatever is not an element becomes a null node. Parent() relies on this: above the document
// element stands the document, and the result is null.
TXMLNode::TXMLNode(std::shared_ptr<TXmlTree> tree, xmlNode* element)
    : FTree(std::move(tree))
    , FElement(element && element->type == XML_ELEMENT_NODE ? element : nullptr)
{
}

xmlNode* TXMLNode::Handle() const
{
    if (!FElement)
        throw EInvalidOperation(u"Node not found"_s);
    return FElement;
}

QString TXMLNode::NodeName() const
{
    return QualifiedName(Handle());
}

QString TXMLNode::LocalName() const
{
    // The stored name may still contain an undeclared prefix, which is cut off here.
    return XmlLocalName(FromXml(Handle()->name));
}

QString TXMLNode::NamespaceURI() const
{
    return Handle()->ns ? FromXml(FElement->ns->href) : QString();
}

bool TXMLNode::IsNamed(QStringView localName) const
{
    return SameText(LocalName(), localName);
}

TXMLNode TXMLNode::Parent() const
{
    return {FTree, Handle()->parent};
}

TXMLNode TXMLNode::NextSibling() const
{
    return {FTree, xmlNextElementSibling(Handle())};
}

QList<TXMLNode> TXMLNode::Children() const
{
    QList<TXMLNode> children;
    // The list is a snapshot, so a caller can remove elements while going through it.
    for (xmlNode* child = xmlFirstElementChild(Handle()); child; child = xmlNextElementSibling(child))
        children.emplace_back(FTree, child);
    return children;
}

QList<TXMLNode> TXMLNode::Children(QStringView localName) const
{
    QList<TXMLNode> children = Children();
    children.removeIf([&](const TXMLNode& child) { return !child.IsNamed(localName); });
    return children;
}

// Tests the element itself first, then each child's subtree in turn, so the first match in
// document order wins.
TXMLNode TXMLNode::Find(const std::function<bool(const TXMLNode&)>& matches) const
{
    if (matches(*this))
        return *this;
    for (const TXMLNode& child : Children()) {
        if (TXMLNode found = child.Find(matches))
            return found;
    }
    return {};
}

void TXMLNode::VisitContent(
    const std::function<void(const TXMLNode&)>& onElement, const std::function<void(const QString&)>& onText) const
{
    // Comments and processing instructions are passed over. The next sibling is read after the
    // callback, so a callback that removes the current child would end the walk early.
    for (xmlNode* child = Handle()->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            onElement({FTree, child});
        else if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE)
            onText(FromXml(child->content));
    }
}

bool TXMLNode::HoldsElements() const
{
    return xmlFirstElementChild(Handle()) != nullptr;
}

QString TXMLNode::Text() const
{
    return TakeFromXml(xmlNodeGetContent(Handle()));
}

void TXMLNode::SetText(const QString& text) const
{
    // The checks come first, so a refused text leaves the old content in place.
    CheckText(text);
    if (HoldsElements())
        throw EXmlError(u"The element '%1' holds other elements and cannot take a text."_s.arg(NodeName()));
    // xmlNodeSetContent would read its argument as markup, with "&" starting an entity. It is
    // therefore used only to empty the element, and xmlNodeAddContent adds the text literally.
    xmlNodeSetContent(FElement, nullptr);
    xmlNodeAddContent(FElement, TXmlText(text));
}

QList<TXMLNode::TAttribute> TXMLNode::Attributes() const
{
    QList<TAttribute> attributes;
    // Declarations are listed first, as attributes named "xmlns" or "xmlns:p", so Attribute() can
    // find them too.
    for (const xmlNs* declared = Handle()->nsDef; declared; declared = declared->next) {
        const QString suffix = declared->prefix ? u':' + FromXml(declared->prefix) : QString();
        attributes.append({DeclarationName.toString() + suffix, FromXml(declared->href)});
    }
    for (const xmlAttr* attribute = FElement->properties; attribute; attribute = attribute->next)
        attributes.append(
            {QualifiedName(attribute), TakeFromXml(xmlNodeListGetString(FElement->doc, attribute->children, 1))});
    return attributes;
}

// The name must match exactly, prefix included. An attribute with an empty value gives an empty
// text, not nullopt.
std::optional<QString> TXMLNode::Attribute(QStringView name) const
{
    for (const TAttribute& attribute : Attributes()) {
        if (attribute.Name == name)
            return attribute.Value;
    }
    return std::nullopt;
}

void TXMLNode::SetAttribute(const QString& name, const QString& value) const
{
    CheckName(name);
    CheckText(value);
    // A declaration has to become an entry in the element's namespace list; as a plain attribute
    // it would bind no prefix for later lookups.
    if (name == DeclarationName)
        DeclareNamespace({}, value);
    else if (XmlPrefix(name) == DeclarationName)
        DeclareNamespace(XmlLocalName(name), value);
    else
        xmlSetProp(Handle(), TXmlText(name), TXmlText(value));
}

void TXMLNode::SetAttributeNS(const QString& name, const QString& namespaceUri, const QString& value) const
{
    if (namespaceUri.isEmpty())
        return SetAttribute(name, value);
    // For the name "id" and a namespace without a usable prefix this gives "NS1:id". The prefix
    // has to be declared before SetAttribute runs, because xmlSetProp looks it up to put the
    // attribute in its namespace.
    const QString prefix = name.contains(u':') ? XmlPrefix(name) : AttributePrefix(Handle(), namespaceUri);
    RequireNamespace(*this, prefix, namespaceUri);
    SetAttribute(prefix + u':' + XmlLocalName(name), value);
}

void TXMLNode::RemoveAttribute(QStringView name) const
{
    if (xmlAttr* attribute = FindAttribute(Handle(), name))
        xmlRemoveProp(attribute);
}

void TXMLNode::DeclareNamespace(const QString& prefix, const QString& namespaceUri) const
{
    if (!prefix.isEmpty())
        CheckName(prefix);
    CheckNamespaceName(prefix, namespaceUri);
    const TXmlText prefixText(prefix);
    xmlNs* declared = Handle()->nsDef;
    while (declared && !xmlStrEqual(declared->prefix, prefixText.OrNull()))
        declared = declared->next;

    // An existing declaration is changed in place, because elements and attributes may point to
    // it; they move to the new namespace with it.
    if (declared)
        xmlFree(const_cast<xmlChar*>(std::exchange(declared->href, xmlStrdup(TXmlText(namespaceUri)))));
    else
        declared = xmlNewNs(FElement, TXmlText(namespaceUri), prefixText.OrNull());
    // An element named "p:A" before p was declared now becomes A in that namespace. Likewise, an
    // element without a prefix enters a newly declared default namespace.
    if (XmlPrefix(NodeName()) == prefix) {
        xmlNodeSetName(FElement, TXmlText(LocalName()));
        xmlSetNs(FElement, declared);
    }
}

// Needs only the tree, so it also works on a null node, as CreateDocumentElement uses it. The
// element is still loose: the caller has to insert it, or nothing frees it.
TXMLNode TXMLNode::NewElement(const QString& name) const
{
    CheckName(name);
    if (XmlPrefix(name) == DeclarationName)
        throw EXmlError(u"'%1' is not a valid name of an element: its prefix is reserved."_s.arg(name));
    return {FTree, xmlNewDocNode(FTree->Document.get(), nullptr, TXmlText(name), nullptr)};
}

// An element whose prefix nobody has declared yet keeps it as a part of its name.
void TXMLNode::EnterNamespace(const QString& name, const QString& namespaceUri) const
{
    const QString prefix = XmlPrefix(name);
    xmlNs* space = nullptr;
    // A given namespace is declared if necessary, a bare prefix is only looked up, and a name with
    // neither takes over the parent's namespace: a B added to p:A becomes p:B. Parent() is tested
    // first because above the document element there is no element whose namespace could be read.
    if (!namespaceUri.isEmpty())
        space = RequireNamespace(*this, prefix, namespaceUri);
    else if (!prefix.isEmpty())
        space = NamespaceOfPrefix(FElement, prefix);
    else if (Parent())
        space = FElement->parent->ns;

    if (space) {
        xmlNodeSetName(FElement, TXmlText(XmlLocalName(name)));
        xmlSetNs(FElement, space);
    }
}

TXMLNode TXMLNode::AddChild(const QString& name, const QString& namespaceUri, const TXMLNode& next) const
{
    // A null node raises here, before anything is allocated.
    xmlNode* parent = Handle();
    TXMLNode child = NewElement(name);
    Insert(child.FElement, parent, next.FElement);
    child.EnterNamespace(name, namespaceUri);
    return child;
}

void TXMLNode::AddText(const QString& text, const TXMLNode& next) const
{
    CheckText(text);
    xmlNode* parent = Handle();
    Insert(xmlNewDocText(parent->doc, TXmlText(text)), parent, next.FElement);
}

TXMLNode TXMLNode::AppendCopy(const TXMLNode& source) const
{
    // The 1 asks for a deep copy, with attributes and children. It is made for this document, so
    // the source may belong to another one and is left unchanged.
    xmlNode* parent = Handle();
    return {FTree, xmlAddChild(parent, xmlDocCopyNode(source.Handle(), parent->doc, 1))};
}

void TXMLNode::Remove() const
{
    // An element that is already detached is left alone; otherwise it would be entered twice and
    // freed twice.
    if (!Handle()->parent)
        return;
    xmlUnlinkNode(FElement);
    FTree->RemovedElements.emplace_back(FElement);
}

QString XmlPrefix(const QString& name)
{
    // Without a colon indexOf gives -1, which is raised to 0, and the prefix is empty; "p:A" gives
    // "p".
    return name.first(std::max<qsizetype>(name.indexOf(u':'), 0));
}

QString XmlLocalName(const QString& name)
{
    // Without a colon -1 + 1 = 0 keeps the whole name; "p:A" is cut at 2 and gives "A".
    return name.sliced(name.indexOf(u':') + 1);
}

} // namespace korvale
