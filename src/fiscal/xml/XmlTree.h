#pragma once

// What a document and the references to its elements own together.

#include "fiscal/xml/LibXml.h"

#include <vector>

namespace korvale {

struct TXmlTree {
    TXmlDoc Document;
    std::vector<THandle<xmlNode, xmlFreeNode>> RemovedElements = {};
};

} // namespace korvale
