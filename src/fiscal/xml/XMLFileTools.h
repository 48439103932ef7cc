#pragma once

// The validation and the transformation of a file, as objects that are set up and then run.

#include "fiscal/xml/XmlUtils.h"

namespace korvale {

struct TnvXMLValidator {
    QString XMLFile;
    QString SchemaFile;
    QString Error = {};
    TXmlErrorRecord ErrorRecord = {};

    // Does not raise: the reason for false is in Error.
    bool Validate();
};

struct TnvXMLTransformer {
    QString XMLFile;
    QString XSLFile;

    // Raises EXmlError, leaving the text empty.
    void Transform(QString& text) const;
};

} // namespace korvale
