// Paths address the elements of a document that may come from a file or a service, and the paths themselves come
// from settings. Any path reads from and writes to any document; a document that has been written to is XML that
// reads back with what was written.

#include "FuzzSupport.h"
#include "fiscal/xml/XMLBase.h"
#include "fiscal/xml/XMLPath.h"
#include "platform/Exception.h"
#include "platform/Variant.h"

#include <algorithm>

using namespace korvale;

namespace {

void Read(TnvXMLBase& document, const QString& path, const QString& attribute)
{
    (void)document.ValueRead(path);
    (void)document.ValueRead(path, attribute);
    (void)document.CountNodes(path);
    const TXMLNode found = document.FindNode(path);
    fuzz::Require(static_cast<bool>(found) == document.NodeExists(path), "what is found exists");
    QStringList names;
    QStringList values;
    document.ReadValues(path, names, values);
    fuzz::Require(names.size() == values.size(), "each value read has its name");
}

void Write(TnvXMLBase& document, const QString& path, const QString& value, const QString& attribute, uint8_t how)
{
    document.SetAutoMultiply(how & 1);
    document.SetAutoGroup(how & 2);
    switch ((how >> 2) % 4) {
    case 0:
        document.ValueWrite(path, value, attribute);
        break;
    case 1:
        document.DeclareNamespace(path, attribute, value);
        break;
    case 2:
        document.AttributeNameSpace(path, attribute, value, u"urn:fuzz");
        break;
    default:
        document.Delete(path, attribute);
        break;
    }
}

// Writing to the n-th namesake creates those before it, so a large index costs its size in elements.
bool IndexesAreSmall(const QString& path)
{
    const TXMLPath steps = ParseXMLPath(path);
    return std::ranges::all_of(steps, [](const TXMLPathStep& step) { return step.Index.value_or(0) <= 256; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::TReader input(data, size);
    const uint8_t how = input.Byte();
    const QList<QByteArray> parts = fuzz::SplitAtNuls(input.Rest(), 4);
    const QString path = QString::fromUtf8(parts[0]);
    const QString attribute = QString::fromUtf8(parts[1]);
    const QString value = QString::fromUtf8(parts[2]);
    TnvXMLBase document(QString::fromUtf8(parts[3]));

    try {
        Read(document, path, attribute);
        if (IndexesAreSmall(path))
            Write(document, path, value, attribute, how);
        Read(document, path, attribute);
    } catch (const Exception&) {
    }
    if (document.IsEmpty())
        return 0;
    const TnvXMLBase again(document.XMLText());
    fuzz::Require(!again.IsEmpty(), "a written document is XML", document.XMLText());
    fuzz::Require(again.XMLText() == document.XMLText(), "a written document reads back as it was written",
        document.XMLText() + u'\n' + again.XMLText());
    return 0;
}
