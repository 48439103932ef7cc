/*
 * Sets up libxml2 for the length of a scope: messages are silenced, file access can be limited to
 * local files, and the previous handlers return at the end.
 */
#include "fiscal/xml/LibXml.h"

#include <mutex>

namespace korvale {

namespace {

void IgnoreMessage(void*, const char*, ...) { }

xmlParserInputBuffer* OpenLocalFile(const char* address, xmlCharEncoding encoding)
{
    const QByteArray lowerCase = QByteArray(address).toLower();
    if (lowerCase.contains("://") && !lowerCase.startsWith("file:"))
        return nullptr;
    return __xmlParserInputBufferCreateFilename(address, encoding);
}

} // namespace

TXmlScope::TXmlScope(TNetwork network)
{
    static std::once_flag started;
    std::call_once(started, xmlInitParser);

    FStructuredHandler = xmlStructuredError;
    FStructuredContext = xmlStructuredErrorContext;
    FGenericHandler = xmlGenericError;
    FGenericContext = xmlGenericErrorContext;
    // The previous opener is kept for the destructor, so an inner scope gives the outer one its
    // rule back.
    FOpener = xmlParserInputBufferCreateFilenameDefault(network == TNetwork::Refused ? OpenLocalFile : nullptr);
    xmlSetStructuredErrorFunc(nullptr, [](void*, auto*) {});
    xmlSetGenericErrorFunc(nullptr, IgnoreMessage);
    xmlResetLastError();
}

TXmlScope::~TXmlScope()
{
    xmlParserInputBufferCreateFilenameDefault(FOpener);
    xmlSetStructuredErrorFunc(FStructuredContext, FStructuredHandler);
    xmlSetGenericErrorFunc(FGenericContext, FGenericHandler);
}

} // namespace korvale
