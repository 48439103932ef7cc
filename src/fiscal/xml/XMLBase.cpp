/*
 * Reads and writes an XML tree through dotted paths and keeps a process-wide table of living
 * wrappers. The constructors build a TXMLDocument from a file, a stream or a text, then enter the
 * wrapper in the table under its MyClassID. Reading goes through FindNode and NodeAt; writing goes
 * through Target, where TXMLPathWriter finds or creates the element before a value, an attribute
 * or a namespace is put on it. A value read or a write whose path leads nowhere is logged with the
 * reason. The mutex guards the table, not the use of the documents.
 */
#include "fiscal/xml/XMLBase.h"

#include "fiscal/xml/CNXML.h"
#include "fiscal/xml/XMLPathWriter.h"
#include "fiscal/xml/XmlEncoding.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/Variant.h"

#include <QFileInfo>

#include <map>
#include <mutex>

namespace korvale {

namespace {

constexpr QStringView NodeNotFound = u"Node not found";

struct TRegistry {
    std::mutex Mutex;
    std::map<int, TnvXMLBase*> Wrappers;
};

// A local static is built on first use, at the latest inside the first wrapper's constructor. Even
// a wrapper with static storage therefore finds the table still alive in its destructor.
TRegistry& Registry()
{
    static TRegistry registry;
    return registry;
}

// The enum value is the index, so the array must keep the order of TnvXMLEncode: encWindows1250
// has the value 4 and gives "windows-1250". The empty first entry makes TXMLDocument fall back to
// UTF-8.
QString EncodingName(TnvXMLEncode encoding)
{
    constexpr QStringView names[] = {u"", u"UTF-8", u"UTF-16", u"Windows-1252", u"windows-1250", u"ISO-8859-1"};
    return names[static_cast<int>(encoding)].toString();
}

QString NotXmlMessage(const QString& source, const Exception& error)
{
    return u"Vhodni podatki so napačni!\rNe ustrezajo strukturi XML (%1)!\r\n%2"_s.arg(source, error.Message());
}

TXMLDocument DocumentOfFile(const QString& fileName, bool createNew)
{
    // A missing file is refused before the try block, so its message goes out as it is. A failure
    // inside, in parsing or in writing, is wrapped in the longer message.
    const bool exists = QFileInfo::exists(fileName);
    if (!exists && !createNew)
        throw EXmlError(u"Datoteka %1 ne obstaja!"_s.arg(fileName));
    try {
        if (exists)
            return TXMLDocument::FromFile(fileName);
        // The new file holds no element yet and would not parse, so it is not read back; the name
        // is set by hand instead.
        TXMLDocument document;
        WriteWholeFile(fileName, document.Bytes());
        document.SetFileName(fileName);
        return document;
    } catch (const Exception& error) {
        throw EXmlError(error.Message() + u'\r' + NotXmlMessage(fileName, error));
    }
}

QString ClassNameOf(const QIODevice& stream)
{
    return QString::fromLatin1(stream.metaObject()->className());
}

TXMLDocument DocumentOfStream(QIODevice& stream)
{
    try {
        // A seekable stream is read from its start, wherever its position was. A sequential one,
        // such as a socket, gives only what has not been read yet.
        if (!stream.isSequential())
            stream.seek(0);
        return TXMLDocument::FromBytes(stream.readAll());
    } catch (const Exception& error) {
        throw EXmlError(NotXmlMessage(ClassNameOf(stream), error));
    }
}

TXMLDocument DocumentOfText(const QString& text)
{
    try {
        return TXMLDocument::FromText(text);
    } catch (const Exception&) {
        // The text is kept beside an empty tree, so XMLText() still returns it until an element is
        // created.
        return TXMLDocument::Unparsed(text);
    }
}

// Walks the element depth first and appends names and values in pairs. If A holds a B with the
// attribute id = 7 and the text x, the path "A" gives "A.B;id" with 7, then "A.B" with x.
// Attributes of the start element itself are not listed.
void CollectValues(const TXMLNode& element, const QString& path, QStringList& names, QStringList& values)
{
    const auto add = [&](const QString& name, const QString& value) {
        names.append(name);
        values.append(value);
    };
    // A missing element still yields one pair, the path with an empty value. A leaf yields its
    // text even if that is blank.
    if (!element || !element.HoldsElements())
        return add(path, element ? element.Text() : QString());

    const auto addChild = [&](const TXMLNode& child) {
        const QString childPath = path + u'.' + child.LocalName();
        for (const TXMLNode::TAttribute& attribute : child.Attributes())
            add(childPath + u';' + attribute.Name, attribute.Value);
        CollectValues(child, childPath, names, values);
    };
    // Blank text between child elements is only layout and is left out. Other text is listed under
    // the path of the element that holds it, in document order among the children.
    element.VisitContent(addChild, [&](const QString& text) {
        if (!IsBlank(text))
            add(path, text);
    });
}

} // namespace

// Only UTF-8 is recognised by name here. Another encoding is still declared in the document, but
// EncodeKind() then reports encNone.
TnvXMLBase::TnvXMLBase(const QString& version, const QString& encoding)
    : TnvXMLBaseSupport(TXMLDocument(version, encoding),
        SameText(encoding, Utf8EncodingName) ? TnvXMLEncode::encUTF8 : TnvXMLEncode::encNone)
    , FAutoMultiply(true)
{
    Register({version, encoding});
}

TnvXMLBase::TnvXMLBase(const QString& version, TnvXMLEncode encoding)
    : TnvXMLBaseSupport(TXMLDocument(version, EncodingName(encoding)), encoding)
    , FAutoMultiply(true)
{
    Register({version, EncodingName(encoding)});
}

TnvXMLBase::TnvXMLBase(const QString& fileName, bool createNew)
    : TnvXMLBaseSupport(DocumentOfFile(fileName, createNew))
    , FAutoMultiply(true)
{
    Register({fileName, createNew});
}

TnvXMLBase::TnvXMLBase(QIODevice& stream)
    : TnvXMLBaseSupport(DocumentOfStream(stream))
{
    Register({ClassNameOf(stream)});
}

TnvXMLBase::TnvXMLBase(const QString& text)
    : TnvXMLBaseSupport(DocumentOfText(text))
{
    Register({text});
}

// Erasing by number does nothing when Close has already taken the entry out.
TnvXMLBase::~TnvXMLBase()
{
    const std::lock_guard lock(Registry().Mutex);
    Registry().Wrappers.erase(MyClassID());
}

// Runs in the constructor bodies, after the base has drawn its number and the document has been
// built. A constructor that raises before this point leaves no entry behind.
void TnvXMLBase::Register(std::initializer_list<QVariant> arguments)
{
    Log(u"Create", arguments);
    const std::lock_guard lock(Registry().Mutex);
    Registry().Wrappers.emplace(MyClassID(), this);
}

std::shared_ptr<TnvXMLBase> TnvXMLBase::Open(const QString& fileName)
{
    return std::make_shared<TnvXMLBase>(fileName, false);
}

std::shared_ptr<TnvXMLBase> TnvXMLBase::Open(const QString& version, const QString& encoding)
{
    return std::make_shared<TnvXMLBase>(version, encoding);
}

std::shared_ptr<TnvXMLBase> TnvXMLBase::Open(QIODevice& stream)
{
    return std::make_shared<TnvXMLBase>(stream);
}

// The object lives on with its owner; only its entry and its documents go. The lock is held during
// the release, so a destructor on another thread has to wait and the pointer stays valid.
void TnvXMLBase::Close(int classID)
{
    const std::lock_guard lock(Registry().Mutex);
    if (const auto entry = Registry().Wrappers.extract(classID))
        entry.mapped()->ReleaseDocuments();
}

bool TnvXMLBase::IsOpen(int classID)
{
    const std::lock_guard lock(Registry().Mutex);
    return Registry().Wrappers.contains(classID);
}

// An element that holds elements has no value of its own, but its attributes can be read. If the
// path itself ends in ";attribute", the element is found only when it has that attribute.
QVariant TnvXMLBase::ValueRead(const QString& path, const QString& attribute) const
{
    const TXMLNode element = FindNode(path);
    if (!element || (attribute.isEmpty() && element.HoldsElements())) {
        Log(u"ValueRead", {path, attribute, element ? u"Element contains no value"_s : NodeNotFound.toString()});
        return Unassigned();
    }

    Log(u"ValueRead", {path, attribute});
    const std::optional<QString> value = attribute.isEmpty() ? element.Text() : element.Attribute(attribute);
    return value ? QVariant(*value) : Null();
}

QVariant TnvXMLBase::ValueRead(const QString& pathWithAttribute) const
{
    const auto [path, attribute] = SplitXMLAttribute(pathWithAttribute);
    return ValueRead(path, attribute);
}

// An attribute in the path acts as a condition: "A.B;id" gives B only if B has an id, and a null
// node otherwise.
TXMLNode TnvXMLBase::FindNode(const QString& path) const
{
    const auto [elementPath, attribute] = SplitXMLAttribute(path);
    const TXMLNode element = NodeAt(DocumentElement(), elementPath);
    return element && (attribute.isEmpty() || element.Attribute(attribute)) ? element : TXMLNode();
}

TXMLNode TnvXMLBase::NodeAt(const TXMLNode& start, const QString& path) const
{
    return start ? NodeBelow(start, RelativeTo(start, ParseXMLPath(path))) : TXMLNode();
}

// Counts the namesakes under the found element's own parent: if that parent holds three B and one
// C, a path to a B gives 3. The document element has no parent element and counts as 1.
int TnvXMLBase::CountNodes(const QString& path) const
{
    Log(u"CountNodes", {path});
    const TXMLNode element = FindNode(path);
    if (!element)
        return 0;
    return element.Parent() ? static_cast<int>(element.Parent().Children(element.LocalName()).size()) : 1;
}

// Positions count all child elements, not just the namesakes. With the children A, B, B, C and the
// name B, `first` gives 1; otherwise the result is 2 + 1 = 3, the place right after the last B. A
// prefix in the name is ignored.
int TnvXMLBase::NodeIndex(const TXMLNode& node, const QString& name, bool first)
{
    const QList<TXMLNode> namesakes = node ? node.Children(XmlLocalName(name)) : QList<TXMLNode>();
    if (namesakes.isEmpty())
        return -1;
    const QList<TXMLNode> children = node.Children();
    return static_cast<int>(first ? children.indexOf(namesakes.first()) : children.indexOf(namesakes.last()) + 1);
}

// The writing operations get their element here. A null result is logged and handed on, so a
// caller has to test it before writing to it.
TXMLNode TnvXMLBase::Target(const QString& path, bool multiply, const QString& prefix, QStringView namespaceUri)
{
    const TXMLPathWriter writer{multiply, FAutoGroup, prefix, namespaceUri.toString()};
    TXMLNode element = writer.Target(Document(), ParseXMLPath(path));
    if (!element)
        Log(u"ValueWrite", {path, u"%1! Check NodePath and DocumentElement Name"_s.arg(NodeNotFound)});
    return element;
}

// Multiplying is off when an attribute is given, so that the attribute can go to an element that
// exists instead of to a new sibling. Without an attribute, an empty value sets no text, but the
// element is still created where it is missing.
TXMLNode TnvXMLBase::ValueWrite(const QString& path, const QVariant& value, const QString& attribute)
{
    Log(u"ValueWrite", {path, value, attribute});
    TXMLNode element = Target(path, FAutoMultiply && attribute.isEmpty());
    if (element && !attribute.isEmpty())
        element.SetAttribute(attribute, TCNXML::Var2Str(value));
    else if (element && !TCNXML::IsEmpty(value))
        element.SetText(TCNXML::Var2Str(value));
    return element;
}

TXMLNode TnvXMLBase::ValueWrite(const QString& pathWithAttribute, const QVariant& value)
{
    const auto [path, attribute] = SplitXMLAttribute(pathWithAttribute);
    return ValueWrite(path, value, attribute);
}

TXMLNode TnvXMLBase::ValueWriteNotEmpty(const QString& path, const QVariant& value, const QString& attribute)
{
    if (TCNXML::IsEmpty(value))
        return {};
    // The two-argument form splits a trailing ";attribute" off the path; the other would take the
    // path as it stands.
    return attribute.isEmpty() ? ValueWrite(path, value) : ValueWrite(path, value, attribute);
}

TXMLNode TnvXMLBase::DeclareNamespace(const QString& path, const QString& prefix, QStringView namespaceUri)
{
    Log(u"DeclareNamespace", {path, prefix, namespaceUri.toString()});
    TXMLNode element = Target(path, false, prefix, namespaceUri);
    if (element)
        element.DeclareNamespace(prefix, namespaceUri.toString());
    return element;
}

// In an empty document the call goes to DeclareNamespace, which puts the declaration on the
// element and does not multiply. Later calls hand the prefix and the namespace to the path writer
// and follow AutoMultiply.
TXMLNode TnvXMLBase::NodeNameSpace(const QString& path, const QString& prefix, QStringView namespaceUri)
{
    if (IsEmpty())
        return DeclareNamespace(path, prefix, namespaceUri);
    Log(u"NodeNameSpace", {path, prefix, namespaceUri.toString()});
    return Target(path, FAutoMultiply, prefix, namespaceUri);
}

TXMLNode TnvXMLBase::AttributeNameSpace(
    const QString& path, const QString& attribute, const QVariant& value, QStringView namespaceUri)
{
    Log(u"AttributeNameSpace", {path, attribute, value, namespaceUri.toString()});
    TXMLNode element = Target(path, false);
    if (element)
        element.SetAttributeNS(attribute, namespaceUri.toString(), TCNXML::Var2Str(value));
    return element;
}

bool TnvXMLBase::Delete(const QString& path, const QString& attribute)
{
    const TXMLNode element = FindNode(path);
    // The document element is refused only as a whole; its attributes can be deleted.
    if (!element || (attribute.isEmpty() && element == DocumentElement())) {
        Log(u"Delete", {path, attribute, element ? u"Can not delete DocumentElement"_s : NodeNotFound.toString()});
        return false;
    }

    Log(u"Delete", {path, attribute});
    if (attribute.isEmpty())
        element.Remove();
    else
        element.RemoveAttribute(attribute);
    return true;
}

bool TnvXMLBase::Delete(const QString& pathWithAttribute)
{
    const auto [path, attribute] = SplitXMLAttribute(pathWithAttribute);
    return Delete(path, attribute);
}

void TnvXMLBase::WriteValue(const QString& path, const QVariant& value, const QString& attribute)
{
    ValueWrite(path, value, attribute);
}

// Appends to both lists without clearing them. For an empty path the names start with the
// element's own name, as in "A.B"; otherwise they would begin with a dot.
void TnvXMLBase::ReadValues(const QString& path, QStringList& names, QStringList& values)
{
    const TXMLNode element = FindNode(path);
    CollectValues(element, path.isEmpty() && element ? element.LocalName() : path, names, values);
}

} // namespace korvale
