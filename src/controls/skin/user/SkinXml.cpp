/*
 * Turns a skin into XML text and back by having the skin and its nested styles publish their
 * properties to a visitor. Publish hands over each property's name and a reference to it; TWriter
 * writes an element for it, while TReader compares the name with the element at hand and fills the
 * property. Nested styles recurse through the overloads that take any type. Both directions thus
 * follow the same Publish methods, and a new property needs a change here only if its type has
 * neither an overload nor a Publish of its own.
 */
#include "controls/skin/user/SkinXml.h"

#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <array>

namespace korvale {

namespace {

// A set is stored as a number, with a bit for each member in this order.
constexpr std::array FontStyleBits{fsBold, fsItalic, fsUnderline, fsStrikeOut};
constexpr std::array SideBits{Qt::LeftEdge, Qt::TopEdge, Qt::RightEdge, Qt::BottomEdge};
// The position of a name is the numeric value of its TnvSkinVersion, since both directions cast
// between the two.
constexpr std::array<QStringView, 2> VersionNames{u"svVersion10", u"svVersion11"};

// Bold with underline gives 1 + 4, stored as "5".
template <typename TMember>
QString SetText(QFlags<TMember> set, const std::array<TMember, 4>& members)
{
    int bits = 0;
    for (size_t bit = 0; bit < members.size(); ++bit)
        bits |= set.testFlag(members[bit]) ? 1 << bit : 0;
    return QString::number(bits);
}

// The reverse of SetText: "5" sets the first and third members and clears the others. Bits beyond
// the fourth are ignored.
template <typename TMember>
QFlags<TMember> ParseSet(const QString& text, const std::array<TMember, 4>& members)
{
    const int bits = StrToInt(text);
    QFlags<TMember> set;
    for (size_t bit = 0; bit < members.size(); ++bit)
        set.setFlag(members[bit], (bits >> bit & 1) != 0);
    return set;
}

// Takes the name in any case or the plain number, so "svversion11" and "1" give the same version.
TnvSkinVersion ParseVersion(const QString& text)
{
    for (size_t index = 0; index < VersionNames.size(); ++index) {
        if (SameText(text, VersionNames[index]) || text == QString::number(index))
            return TnvSkinVersion(index);
    }
    throw EConvertError(Format(u"'%s' is not a skin version", text));
}

struct TWriter {
    QXmlStreamWriter& Xml;

    void operator()(QStringView name, QString& text) const { Write(name, text); }
    void operator()(QStringView name, bool& flag) const { Write(name, BoolToStr(flag)); }
    void operator()(QStringView name, int& number) const { Write(name, QString::number(number)); }
    // Written as a signed number, so a colour with its top bit set comes out negative: 0xFF000005
    // becomes -16777211.
    void operator()(QStringView name, TColor& color) const { Write(name, QString::number(qint32(color))); }
    void operator()(QStringView name, TFontStyles& styles) const { Write(name, SetText(styles, FontStyleBits)); }
    void operator()(QStringView name, Qt::Edges& sides) const { Write(name, SetText(sides, SideBits)); }
    void operator()(QStringView name, TnvSkinVersion& version) const
    {
        Write(name, VersionNames[size_t(version)].toString());
    }
    void operator()(QStringView name, auto& style) const
    {
        Xml.writeStartElement(name.toString());
        style.Publish(*this);
        Xml.writeEndElement();
    }

    void Write(QStringView name, const QString& text) const { Xml.writeTextElement(name.toString(), text); }
};

struct TReader {
    QXmlStreamReader& Xml;

    // Text keeps its blanks, while the other types go through Word(), which trims them.
    void Read(QString& text) const { text = Xml.readElementText(); }
    void Read(bool& flag) const { flag = StrToBool(Word()); }
    void Read(int& number) const { number = StrToInt(Word()); }
    // The 64-bit parse also takes the unsigned form of a colour, such as 4278190085, which a
    // 32-bit int cannot hold.
    void Read(TColor& color) const { color = TColor(StrToInt64(Word())); }
    void Read(TFontStyles& styles) const { styles = ParseSet(Word(), FontStyleBits); }
    void Read(Qt::Edges& sides) const { sides = ParseSet(Word(), SideBits); }
    void Read(TnvSkinVersion& version) const { version = ParseVersion(Word()); }
    void Read(auto& style) const { ReadProperties(style); }

    /// Returns whether there was any.
    bool ReadProperties(auto& style) const
    {
        bool foundAny = false;
        while (Xml.readNextStartElement()) {
            bool found = false;
            auto readIfNamed = [&](QStringView name, auto& property) {
                // Reading moves the stream past this element, so once a property is found the rest
                // must not be compared with Xml.name() any more.
                if (!found && SameText(name, Xml.name())) {
                    found = foundAny = true;
                    this->Read(property);
                }
            };
            style.Publish(readIfNamed);
            // Skips the element with all it contains; otherwise its children would be read as
            // properties of this style.
            if (!found)
                Xml.skipCurrentElement();
        }
        return foundAny;
    }

    QString Word() const { return Trim(Xml.readElementText()); }
};

} // namespace

// Taken by value because Publish hands out references that are not const, the same ones that
// reading writes through.
QString SkinToXml(TnvSkin skin)
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartElement(u"data"_s);
    xml.writeAttribute(u"PropFormat"_s, u"node"_s);
    const TWriter writer{xml};
    skin.Publish(writer);
    xml.writeEndDocument();
    return TrimLeft(text);
}

TnvSkin SkinFromXml(QXmlStreamReader&& xml, TnvSkin skin)
{
    try {
        const bool isSkin = xml.readNextStartElement() && TReader{xml}.ReadProperties(skin);
        // Reads on to the end so that damage after the last property is reported too. atEnd() is
        // also true after an error, so the loop ends.
        while (!xml.atEnd())
            xml.readNext();
        if (!isSkin && !xml.hasError())
            xml.raiseError(u"The document holds no skin."_s);
    } catch (const EConvertError& error) {
        // Made into an error of the reader so that the message below gets a line number. An
        // earlier XML error is kept, as it may be what cut the value short.
        if (!xml.hasError())
            xml.raiseError(error.Message());
    }
    if (xml.hasError())
        throw ESkinXmlError(Format(u"The skin cannot be read (line %d): %s", xml.lineNumber(), xml.errorString()));
    return skin;
}

} // namespace korvale
