#pragma once

// Finds the element that a path is to write to, and creates what is missing on the way.

#include "fiscal/xml/XMLDocument.h"
#include "fiscal/xml/XMLPath.h"

namespace korvale {

struct TXMLPathWriter {
    bool Multiply = false; // An element that the last step finds is repeated rather than written to.
    bool Group = false; // Missing elements join their namesakes.
    QString Prefix = {}; // These two are for an element that the last step creates.
    QString Namespace = {};

    // Null when the document has no element and the path no step.
    TXMLNode Target(TXMLDocument& document, TXMLPath path) const;

private:
    TXMLNode Step(const TXMLNode& parent, const TXMLPathStep& step, bool isLast) const;
    TXMLNode InsertionPoint(const TXMLNode& parent, const TXMLPathStep& step) const;
};

} // namespace korvale
