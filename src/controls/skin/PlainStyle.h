#pragma once

// The look of Qt's own widgets in an application of ours while no skin is on: the same on every system,
// with frames that stay whole when the screen is scaled by a fraction.

#include <QProxyStyle>

namespace korvale {

class TPlainStyle : public QProxyStyle {
public:
    TPlainStyle();

    QPalette standardPalette() const override;
    void drawPrimitive(
        PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget) const override;
    QSize sizeFromContents(
        ContentsType type, const QStyleOption* option, const QSize& contents, const QWidget* widget) const override;
    int styleHint(
        StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* result) const override;

protected:
    virtual void DrawGroupFrame(QPainter& painter, const QRect& bounds, const QPalette& palette) const;
};

} // namespace korvale
