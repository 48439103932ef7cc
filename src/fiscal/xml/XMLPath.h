#pragma once

// The dotted paths by which the wrapper addresses elements. A step is written
//
//     [selector]prefix:name[index]
//
// where only the name is needed. It matches local names, ignoring case; parentheses protect the dots in it. The
// index counts namesakes from 0. The selector places a new element: after the last sibling so named ("x" or "+x"),
// or before the first ("-x").

#include "fiscal/xml/XMLNode.h"

namespace korvale {

struct TXMLPathStep {
    QString Name; // With its prefix, if it has one.
    std::optional<int> Index;
    QString Selector;

    QString LocalName() const { return XmlLocalName(Name); }
};

using TXMLPath = QList<TXMLPathStep>;

TXMLPath ParseXMLPath(QStringView path);

// Splits "path;attribute".
std::pair<QString, QString> SplitXMLAttribute(const QString& pathWithAttribute);

// The path without a first step that names the element itself.
TXMLPath RelativeTo(const TXMLNode& element, const TXMLPath& path);

// Follows the steps, taking the first namesake where there is no index.
TXMLNode NodeBelow(TXMLNode element, const TXMLPath& path);

} // namespace korvale
