/*
 * Checks that the file names are given and passes them to the XML functions; the validator turns
 * an EXmlError into stored fields, while the transformer lets it through.
 */
#include "fiscal/xml/XMLFileTools.h"

#include "platform/Literals.h"

namespace korvale {

namespace {

void RequireFile(const QString& fileName, QStringView kind)
{
    if (fileName.isEmpty())
        throw EXmlError(u"Manjka %1 datoteka !"_s.arg(kind));
}

} // namespace

bool TnvXMLValidator::Validate()
{
    // Clears what an earlier run left, so the object can be run again.
    Error.clear();
    ErrorRecord = {};
    try {
        RequireFile(XMLFile, u"XML");
        RequireFile(SchemaFile, u"XSD");
        ValidateXmlFile(XMLFile, SchemaFile);
        return true;
    } catch (const EXmlError& error) {
        Error = error.Message();
        ErrorRecord = error.Record();
        return false;
    }
}

void TnvXMLTransformer::Transform(QString& text) const
{
    text.clear();
    RequireFile(XMLFile, u"XML");
    RequireFile(XSLFile, u"XSL");
    text = TransformXmlFileToString(XMLFile, XSLFile);
}

} // namespace korvale
