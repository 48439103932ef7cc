#include "lookup/navigator/NavButton.h"

#include "controls/base/Painting.h"
#include "lookup/search/SearchGlyphs.h"
#include "platform/Literals.h"

#include <QPainter>

namespace korvale {

namespace {

constexpr QColor Red(0xC4, 0x3B, 0x2F);
constexpr QColor Green(0x2E, 0x86, 0x45);

struct TButtonKindInfo {
    QStringView Name;
    QStringView Hint;
    QColor Color;
    QList<QPolygonF> Strokes;
    qreal StrokeWidth = 2;
};

const TButtonKindInfo& InfoOf(TNavigate3Btn index)
{
    const auto line = [](std::initializer_list<QPointF> points) { return QPolygonF(QList(points)); };
    static const std::array<TButtonKindInfo, NavButtonCount> kinds{{
        {u"nbtDelete", u"Briši zapis", Red, {line({{4, 4}, {12, 12}}), line({{12, 4}, {4, 12}})}},
        {u"nbtFirst", u"Prvi zapis", GlyphInk, {line({{4, 3.5}, {4, 12.5}}), line({{12, 3.5}, {7.5, 8}, {12, 12.5}})}},
        {u"nbtPrior", u"Prejšnji zapis", GlyphInk, {line({{10, 3.5}, {5.5, 8}, {10, 12.5}})}},
        {u"nbtNext", u"Naslednji zapis", GlyphInk, {line({{6, 3.5}, {10.5, 8}, {6, 12.5}})}},
        {u"nbtLast", u"Zadnji zapis", GlyphInk, {line({{12, 3.5}, {12, 12.5}}), line({{4, 3.5}, {8.5, 8}, {4, 12.5}})}},
        {u"nbtPost", u"Shrani spremembe", Green, {line({{3, 8.5}, {6.5, 12}, {13, 4.5}})}},
        {u"nbtInsert", u"Nov zapis", Green, {line({{8, 3}, {8, 13}}), line({{3, 8}, {13, 8}})}},
        {u"nbtCopy", u"Podvoji zapis", GlyphInk,
            {line({{5.5, 5.5}, {13.5, 5.5}, {13.5, 13.5}, {5.5, 13.5}, {5.5, 5.5}}),
                line({{2.5, 10.5}, {2.5, 2.5}, {10.5, 2.5}})},
            1.3},
    }};
    return kinds.at(size_t(index));
}

QImage GlyphOf(const TButtonKindInfo& kind)
{
    return DrawLookupGlyph(kind.Color, [&](QPainter& painter) {
        QPen pen = painter.pen();
        pen.setWidthF(kind.StrokeWidth);
        painter.setPen(pen);
        for (const QPolygonF& stroke : kind.Strokes)
            painter.drawPolyline(stroke);
    });
}

} // namespace

TNavButton::TNavButton(TNavigate3Btn index, QWidget* navigator)
    : TnvcxButton(navigator)
    , FIndex(index)
{
    setObjectName(InfoOf(index).Name.toString());
    setToolTip(DefaultHint());
    SetGlyph(GlyphOf(InfoOf(index)));
    FlatTransparentStyle = true;
}

QString TNavButton::DefaultHint() const
{
    return InfoOf(FIndex).Hint.toString();
}

void TNavButton::SetShowsFocus(bool showsFocus)
{
    if (std::exchange(FShowsFocus, showsFocus) != showsFocus)
        update();
}

void TNavButton::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown)
        OnMouseDown();
    TnvcxButton::mousePressEvent(event);
}

void TNavButton::paintEvent(QPaintEvent* event)
{
    TnvcxButton::paintEvent(event);
    if (!FShowsFocus)
        return;
    QPainter painter(this);
    DrawFocusRect(painter, rect().adjusted(1, 1, -1, -1));
}

} // namespace korvale
