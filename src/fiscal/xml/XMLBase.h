#pragma once

// An XML document whose elements are read and written by dotted paths, such as "Envelope.Body.Fault"; XMLPath.h has
// their syntax. Writing creates what is missing. Where no attribute is passed apart, the path may end in
// ";attribute". A wrapper belongs to one thread.

#include "fiscal/xml/ConvertDevice.h"
#include "fiscal/xml/XMLBaseSupport.h"

class QIODevice;

namespace korvale {

class TnvXMLBase final : public TnvXMLBaseSupport, public InvConvertDevice {
public:
    // An empty document.
    TnvXMLBase(const QString& version, const QString& encoding);
    TnvXMLBase(const QString& version, TnvXMLEncode encoding);

    // These two raise EXmlError.
    TnvXMLBase(const QString& fileName, bool createNew);
    explicit TnvXMLBase(QIODevice& stream);

    // Does not raise: a text that is not XML gives an empty wrapper.
    explicit TnvXMLBase(const QString& text);

    ~TnvXMLBase() override;

    static std::shared_ptr<TnvXMLBase> Open(const QString& fileName);
    static std::shared_ptr<TnvXMLBase> Open(const QString& version, const QString& encoding);
    static std::shared_ptr<TnvXMLBase> Open(QIODevice& stream);

    // Frees the documents of the wrapper with that MyClassID. Whoever still holds it holds an empty one.
    static void Close(int classID);
    static bool IsOpen(int classID);

    // Whether writing to an element that exists adds another. On at first, except for a stream or a text.
    bool AutoMultiply() const { return FAutoMultiply; }
    void SetAutoMultiply(bool multiply) { FAutoMultiply = multiply; }

    // Whether missing elements go after their namesakes rather than last.
    bool AutoGroup() const { return FAutoGroup; }
    void SetAutoGroup(bool group) { FAutoGroup = group; }

    // Unassigned for a missing element and for one that holds elements; Null for a missing attribute.
    QVariant ValueRead(const QString& path, const QString& attribute) const;
    QVariant ValueRead(const QString& pathWithAttribute) const;

    TXMLNode FindNode(const QString& path) const override;
    int CountNodes(const QString& path) const;
    int CountNodesPax0(const QString& path) const { return CountNodes(path); }

    // The position of the first child with that name, or the one after the last; -1 when there is none.
    static int NodeIndex(const TXMLNode& node, const QString& name, bool first);

    // The writing operations return the element written to.
    TXMLNode ValueWrite(const QString& path, const QVariant& value, const QString& attribute);
    TXMLNode ValueWrite(const QString& pathWithAttribute, const QVariant& value = {});
    TXMLNode ValueWriteNotEmpty(const QString& path, const QVariant& value, const QString& attribute = {});
    TXMLNode DeclareNamespace(const QString& path, const QString& prefix, QStringView namespaceUri);
    TXMLNode NodeNameSpace(const QString& path, const QString& prefix, QStringView namespaceUri);
    TXMLNode AttributeNameSpace(
        const QString& path, const QString& attribute, const QVariant& value, QStringView namespaceUri);

    // False for a missing element and for the document element.
    bool Delete(const QString& path, const QString& attribute);
    bool Delete(const QString& pathWithAttribute);

    QVariant ReadValue(const QString& path, const QString& attribute) override { return ValueRead(path, attribute); }
    void WriteValue(const QString& path, const QVariant& value, const QString& attribute) override;
    void WriteNode(const QString& path) override { ValueWrite(path); }
    int NodeCount(const QString& path) override { return CountNodes(path); }
    bool NodeExists(const QString& path) override { return static_cast<bool>(FindNode(path)); }
    void ReadValues(const QString& path, QStringList& names, QStringList& values) override;
    QString DocumentText() override { return XMLText(); }

private:
    TXMLNode NodeAt(const TXMLNode& start, const QString& path) const override;

    void Register(std::initializer_list<QVariant> arguments);
    TXMLNode Target(const QString& path, bool multiply, const QString& prefix = {}, QStringView namespaceUri = {});

    bool FAutoMultiply = false;
    bool FAutoGroup = false;
};

} // namespace korvale
