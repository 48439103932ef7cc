#pragma once

// A user's skin as XML: an element for each property, nested as the styles are.

#include "controls/skin/user/Skin.h"
#include "platform/Exception.h"

class QXmlStreamReader;

namespace korvale {

KORVALE_DECLARE_EXCEPTION(ESkinXmlError, Exception);

QString SkinToXml(TnvSkin skin);

/// `skin` with the properties that the XML names; those that it does not know are skipped.
/// Raises ESkinXmlError for damaged XML, a value that does not read, and a document with no property of a skin.
TnvSkin SkinFromXml(QXmlStreamReader&& xml, TnvSkin skin);

} // namespace korvale
