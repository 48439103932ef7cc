// Skins come from the database as text, and users' colours as XML from the database or a file. Any bytes read as a
// skin or as none, with a corner radius within its limits; users' colours read, or raise our error, and what is
// written of them reads back as the same XML.

#include "controls/skin/SkinData.h"
#include "FuzzSupport.h"
#include "controls/skin/user/SkinXml.h"

#include <QXmlStreamReader>

using namespace korvale;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::Bytes(data, size);
    if (const std::optional<TSkinData> skin = ParseSkin(bytes))
        fuzz::Require(skin->CornerRadius >= 0 && skin->CornerRadius <= 12, "a corner radius is 0 to 12 pixels");

    try {
        const QString xml = SkinToXml(SkinFromXml(QXmlStreamReader(bytes), TnvSkin()));
        fuzz::Require(SkinToXml(SkinFromXml(QXmlStreamReader(xml), TnvSkin())) == xml, "users' colours read back");
    } catch (const Exception&) {
    }
    return 0;
}
