/*
 * Keeps one document with its schema, search cursor and log, and carries out the operations that
 * concern it as a whole. Saving writes the document and loads it again, so that memory and file
 * agree before a schema validation or a transformation reads the file by name. IsValid and
 * Transform share one policy: FRaiseErrors decides whether an EXmlError goes on to the caller or
 * its record is stored. The cursor belongs to one tree, so it is reset wherever FXMLD is replaced.
 */
#include "fiscal/xml/XMLBaseSupport.h"

#include "common/messages/Messages.h"
#include "common/ui/UserInterface.h"
#include "fiscal/xml/CNXML.h"
#include "fiscal/xml/XMLFileTools.h"
#include "fiscal/xml/XmlEncoding.h"
#include "fiscal/xml/XmlNamespaces.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Text.h"

#include <QFileInfo>

#include <atomic>

namespace korvale {

namespace {

// Numbers start at 1, and the atomic counter keeps them distinct when wrappers are made on several
// threads.
int NextClassID()
{
    static std::atomic<int> counter = 0;
    return ++counter;
}

bool IsSignature(const TXMLNode& element)
{
    return element.NamespaceURI() == XmlDSigNamespace && element.IsNamed(u"Signature");
}

} // namespace

void TnvXMLBaseSupport::TnvXMLLog::Add(QStringView operation, std::initializer_list<QVariant> arguments)
{
    QStringList texts;
    for (const QVariant& argument : arguments) {
        // Empty arguments are dropped, so a ValueWrite without an attribute is logged with two
        // arguments and no empty third one.
        if (const QString text = TCNXML::Var2Str(argument); !text.isEmpty())
            texts.append(QuotedStr(text));
    }
    FEntries.append(operation.toString() + u'(' + texts.join(u',') + u')');
}

TnvXMLBaseSupport::TnvXMLBaseSupport(TXMLDocument document, TnvXMLEncode encodeKind)
    : FMyClassID(NextClassID())
    , FXMLD(std::move(document))
    , FEncodeKind(encodeKind)
{
}

void TnvXMLBaseSupport::SetValidateKind(TnvXMLValidation kind)
{
    FValidateKind = kind == TnvXMLValidation::vldMSSQL ? TnvXMLValidation::vldDiXML : kind;
}

bool TnvXMLBaseSupport::LoadSchema(const QString& fileName)
{
    Log(u"LoadSchema", {fileName});
    if (QFileInfo::exists(fileName))
        FXMLSchema = TXMLDocument::FromFile(fileName);
    return static_cast<bool>(FXMLSchema.DocumentElement());
}

bool TnvXMLBaseSupport::Save()
{
    // FileName() returns a copy, so the name stays valid while SaveToFile replaces FXMLD.
    if (IsFileNamed())
        SaveToFile(FileName());
    return IsFileNamed();
}

bool TnvXMLBaseSupport::SaveToFile(const QString& fileName, bool okDialog)
{
    Log(u"SaveToFile", {fileName});
    WriteFile(fileName);
    if (!QFileInfo::exists(fileName))
        return false;
    if (okDialog) {
        UserInterface()->MessageDialog(
            Format(MsgFileCreationFinished(), fileName), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK, 0);
    }

    // A document without an element would not parse again, so it only takes the name. Otherwise
    // the tree is replaced, and nodes that a caller still holds belong to the old one.
    if (IsEmpty())
        FXMLD.SetFileName(fileName);
    else
        FXMLD = TXMLDocument::FromFile(fileName);
    FCurrentNode = {};
    return true;
}

// Saving through the library drops the blanks between elements, which a signature would not survive.
void TnvXMLBaseSupport::WriteFile(const QString& fileName) const
{
    // The test for emptiness has to come before the search, since IsSignature raises on a null
    // node.
    const bool compact = FValidateKind == TnvXMLValidation::vldDiXML && SameText(FXMLD.Encoding(), Utf8EncodingName)
        && !IsEmpty() && !DocumentElement().Find(IsSignature);
    if (!compact || !SaveXmlWideString(fileName, XMLText(), false))
        WriteWholeFile(fileName, FXMLD.Bytes());
}

bool TnvXMLBaseSupport::IsValid()
{
    Log(u"IsValid", {FileName(), FileNameSchema()});
    FErrorValidate = {};
    try {
        Validate();
        return true;
    } catch (const EXmlError& error) {
        // A raised error is not stored as well; the record stays cleared.
        if (FRaiseErrors)
            throw;
        FErrorValidate = error.Record();
        return false;
    }
}

// vldDoc checks the text in memory, vldDiXML the saved file, and vldNone accepts everything.
void TnvXMLBaseSupport::Validate() const
{
    if (FValidateKind == TnvXMLValidation::vldDoc) {
        ParseXmlUtf8(XMLText().toUtf8(), TXmlParsing::xpValidate, FileName());
    } else if (FValidateKind == TnvXMLValidation::vldDiXML) {
        TnvXMLValidator validator{FileName(), FileNameSchema()};
        if (!validator.Validate())
            throw EXmlError(validator.ErrorRecord);
    }
}

void TnvXMLBaseSupport::Transform(const QString& xslFileName, QString& text)
{
    Log(u"Transform", {FileName(), xslFileName});
    FErrorTransform = {};
    try {
        TnvXMLTransformer{FileName(), xslFileName}.Transform(text);
    } catch (const EXmlError& error) {
        if (FRaiseErrors)
            throw;
        FErrorTransform = error.Record();
    }
}

// The cursor is emptied first, so a failed search leaves it null. The search goes on with the
// siblings after the last hit, then with those after each ancestor, and does not descend into the
// hit itself. If A holds two B, calls for "B" give the first, the second, null, and then the first
// again.
TXMLNode TnvXMLBaseSupport::FindPath(const QString& path, const QString& attribute)
{
    Log(u"FindPath", {path, attribute});
    const TXMLNode last = std::exchange(FCurrentNode, {});
    if (IsEmpty() || (path.isEmpty() && attribute.isEmpty()))
        return {};
    if (!last)
        return FCurrentNode = SearchFrom(DocumentElement(), path, attribute);

    for (TXMLNode level = last; level && !FCurrentNode; level = level.Parent()) {
        for (TXMLNode sibling = level.NextSibling(); sibling && !FCurrentNode; sibling = sibling.NextSibling())
            FCurrentNode = SearchFrom(sibling, path, attribute);
    }
    return FCurrentNode;
}

// Find returns the element from which the path leads to a match, not the match, so NodeAt follows
// the path once more.
TXMLNode TnvXMLBaseSupport::SearchFrom(const TXMLNode& start, const QString& path, const QString& attribute) const
{
    const TXMLNode base = start.Find([&](const TXMLNode& element) {
        const TXMLNode candidate = NodeAt(element, path);
        return candidate && (attribute.isEmpty() || candidate.Attribute(attribute));
    });
    return base ? NodeAt(base, path) : TXMLNode();
}

// The cursor shares ownership of the tree, so the tree is not freed until the cursor is dropped
// too.
void TnvXMLBaseSupport::ReleaseDocuments()
{
    FXMLD = TXMLDocument();
    FXMLSchema = TXMLDocument();
    FCurrentNode = {};
    FLog = {};
}

void TnvXMLBaseSupport::Log(QStringView operation, std::initializer_list<QVariant> arguments) const
{
    FLog.Add(operation, arguments);
}

} // namespace korvale
