/*
 * Maps face, styles, pitch, quality and signed height onto a QFont. The setters change the
 * caller's font in place and the getters derive their answer from it, so nothing is stored beside
 * the font.
 */
#include "controls/base/Font.h"

namespace korvale {

namespace {

constexpr double PixelsPerPoint = 96.0 / 72;
constexpr double CharacterShareOfLine = 0.83;

constexpr std::pair<QStringView, QStringView> StandIns[] = {
    {u"Calibri", u"Carlito"},
    {u"Arial", u"Liberation Sans"},
    {u"Tahoma", u"Carlito"},
    {u"Segoe UI", u"Carlito"},
};

// In the order of TFontQuality, because SetFontQuality uses the enumerator as an index.
constexpr std::pair<TFontQuality, int> Strategies[] = {
    {TFontQuality::fqDefault, QFont::PreferDefault},
    {TFontQuality::fqNonAntialiased, QFont::NoAntialias},
    {TFontQuality::fqAntialiased, QFont::PreferAntialias | QFont::NoSubpixelAntialias},
    {TFontQuality::fqClearType, QFont::PreferAntialias},
};

} // namespace

QString FontName(const QFont& font)
{
    return font.family();
}

void SetFontName(QFont& font, const QString& name)
{
    QStringList families{name};
    for (const auto& [face, standIn] : StandIns) {
        if (face.compare(name, Qt::CaseInsensitive) == 0)
            families << standIn.toString();
    }
    font.setFamilies(families);
}

TFontStyles FontStyles(const QFont& font)
{
    TFontStyles styles;
    styles.setFlag(fsBold, font.bold());
    styles.setFlag(fsItalic, font.italic());
    styles.setFlag(fsUnderline, font.underline());
    styles.setFlag(fsStrikeOut, font.strikeOut());
    return styles;
}

void SetFontStyles(QFont& font, TFontStyles styles)
{
    font.setBold(styles.testFlag(fsBold));
    font.setItalic(styles.testFlag(fsItalic));
    font.setUnderline(styles.testFlag(fsUnderline));
    font.setStrikeOut(styles.testFlag(fsStrikeOut));
}

void SetFontPitch(QFont& font, TFontPitch pitch)
{
    // Saying "not fixed" aloud would make Qt avoid a fixed face that was asked for by name.
    if (pitch != TFontPitch::fpDefault || font.fixedPitch())
        font.setFixedPitch(pitch == TFontPitch::fpFixed);
}

TFontQuality FontQuality(const QFont& font)
{
    for (const auto& [quality, strategy] : Strategies) {
        // Compares the whole strategy: one with further flags matches no row and reads as
        // fqDefault.
        if (font.styleStrategy() == strategy)
            return quality;
    }
    return TFontQuality::fqDefault;
}

void SetFontQuality(QFont& font, TFontQuality quality)
{
    font.setStyleStrategy(QFont::StyleStrategy(Strategies[int(quality)].second));
}

int FontHeight(const QFont& font)
{
    // pixelSize() is -1 for a font sized in points, which is then converted: 10 points are 13.33
    // pixels and give -13.
    return font.pixelSize() > 0 ? -font.pixelSize() : -qRound(font.pointSizeF() * PixelsPerPoint);
}

void SetFontHeight(QFont& font, int height)
{
    // -12 becomes 9 points. A line height of 16 counts as 13.28 pixels of characters, hence 9.96
    // points, and reads back as -13.
    if (height != 0)
        font.setPointSizeF((height < 0 ? -double(height) : height * CharacterShareOfLine) / PixelsPerPoint);
}

} // namespace korvale
