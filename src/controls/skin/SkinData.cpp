/*
 * Turns the text of a skin into colours and a corner radius. ParseSkin reads the built-in text
 * first and the given text over that result, so a line in the given text replaces just its own
 * value. Reading is all or nothing: ReadOver works on its own copy and returns nothing at the
 * first bad line.
 */
#include "controls/skin/SkinData.h"

#include "platform/Literals.h"

#include <QStringList>

namespace korvale {

namespace {

constexpr int MaxCornerRadius = 12;

constexpr std::pair<QStringView, QColor TSkinData::*> Colors[] = {
    {u"Window", &TSkinData::Window},
    {u"Text", &TSkinData::Text},
    {u"DisabledText", &TSkinData::DisabledText},
    {u"Content", &TSkinData::Content},
    {u"AlternateContent", &TSkinData::AlternateContent},
    {u"Border", &TSkinData::Border},
    {u"Accent", &TSkinData::Accent},
    {u"Selection", &TSkinData::Selection},
    {u"SelectionText", &TSkinData::SelectionText},
    {u"Button", &TSkinData::Button},
    {u"ButtonHot", &TSkinData::ButtonHot},
    {u"ButtonPressed", &TSkinData::ButtonPressed},
    {u"ButtonText", &TSkinData::ButtonText},
    {u"Header", &TSkinData::Header},
    {u"HeaderText", &TSkinData::HeaderText},
    {u"Caption", &TSkinData::Caption},
    {u"CaptionText", &TSkinData::CaptionText},
};

bool ReadValue(TSkinData& skin, const QString& name, const QString& value)
{
    if (name.compare(u"CornerRadius", Qt::CaseInsensitive) == 0) {
        bool isNumber = false;
        skin.CornerRadius = value.toInt(&isNumber);
        // A bad value is already in the field here, but ReadOver then drops its copy. 12 passes,
        // 13 and -1 do not.
        return isNumber && skin.CornerRadius >= 0 && skin.CornerRadius <= MaxCornerRadius;
    }
    for (const auto& [key, color] : Colors) {
        if (name.compare(key, Qt::CaseInsensitive) == 0) {
            skin.*color = QColor::fromString(value);
            // QColor also reads colour names and shorter or longer hex forms; the length and the #
            // leave only the form #RRGGBB.
            return value.size() == 7 && value.startsWith(u'#') && (skin.*color).isValid();
        }
    }
    // An unknown name is no error, so its line is skipped.
    return true;
}

std::optional<TSkinData> ReadOver(TSkinData skin, const QByteArray& text)
{
    QStringList lines = QString::fromUtf8(text).remove(QChar::ByteOrderMark).split(u'\n');
    if (lines.takeFirst().trimmed() != u"Korvale skin 1")
        return std::nullopt;
    for (const QString& line : std::as_const(lines)) {
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(u';'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        // Only the first equals sign divides the line. A line without one fails the whole skin.
        if (equals < 0 || !ReadValue(skin, line.left(equals).trimmed(), line.mid(equals + 1).trimmed()))
            return std::nullopt;
    }
    return skin;
}

} // namespace

std::optional<TSkinData> ParseSkin(const QByteArray& text)
{
    return ReadOver(ReadOver({}, DefaultUserSkinData()).value_or(TSkinData()), text);
}

QByteArray DefaultUserSkinData()
{
    static constexpr unsigned char bytes[] = {
#include <embedded/skins/default.skin.inc>
    };
    return QByteArrayView(bytes, sizeof bytes).toByteArray();
}

} // namespace korvale
