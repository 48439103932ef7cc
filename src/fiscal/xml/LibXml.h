#pragma once

// Small conveniences for the sources that call libxml2. No public header includes this one.

#include "fiscal/xml/XmlUtils.h"
#include "platform/Literals.h"

#include <libxml/parser.h>

namespace korvale {

// A text as libxml2 takes it, for the length of one call.
class TXmlText {
public:
    explicit TXmlText(QStringView text)
        : FUtf8(text.toUtf8())
    {
    }

    operator const xmlChar*() const { return reinterpret_cast<const xmlChar*>(FUtf8.constData()); }
    const xmlChar* OrNull() const { return FUtf8.isEmpty() ? nullptr : static_cast<const xmlChar*>(*this); }

private:
    QByteArray FUtf8;
};

inline QString FromXml(const xmlChar* text)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

// Frees the text too.
inline QString TakeFromXml(xmlChar* text)
{
    const std::unique_ptr<xmlChar, xmlFreeFunc> owner(text, xmlFree);
    return FromXml(text);
}

using TXmlBuffer = THandle<xmlBuffer, xmlBufferFree>;

inline QByteArray BufferBytes(const TXmlBuffer& buffer)
{
    return {reinterpret_cast<const char*>(xmlBufferContent(buffer.get())), xmlBufferLength(buffer.get())};
}

// While it lives, libxml2 prints nothing on this thread and opens no network address. What the host or another floor
// had set comes back afterwards. For their sake too, the library's global state is never torn down.
class TXmlScope {
public:
    enum class TNetwork { Refused, Allowed };

    explicit TXmlScope(TNetwork network = TNetwork::Refused);
    ~TXmlScope();
    Q_DISABLE_COPY_MOVE(TXmlScope)

private:
    xmlStructuredErrorFunc FStructuredHandler;
    void* FStructuredContext;
    xmlGenericErrorFunc FGenericHandler;
    void* FGenericContext;
    xmlParserInputBufferCreateFilenameFunc FOpener;
};

} // namespace korvale
