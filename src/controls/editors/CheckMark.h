#pragma once

// The mark of a check box, in the editor and in a cell: the style's own, or an image of the properties' glyph.

#include <QRect>

class QPainter;
class QStyleOption;
class QWidget;

namespace korvale {

class TnvcxCustomCheckBoxProperties;

class TCheckMark {
public:
    /// `control` supplies the style and may be null.
    TCheckMark(const TnvcxCustomCheckBoxProperties& properties, const QWidget* control);

    QSize Size() const;
    QRect PlaceInCell(const QRect& cell) const;

    /// `look` gives the place and the palette, and tells whether the mark is enabled, hot or pressed.
    void Draw(QPainter& painter, const QStyleOption& look, Qt::CheckState state) const;

private:
    int GlyphCount() const;
    void DrawGlyph(QPainter& painter, const QStyleOption& look, Qt::CheckState state) const;

    const TnvcxCustomCheckBoxProperties& FProperties;
    const QWidget* FControl;
};

} // namespace korvale
