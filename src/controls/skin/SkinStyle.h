#pragma once

// Gives Qt's own widgets the look of a skin. It is the application's style while a skin is on.

#include "controls/skin/PlainStyle.h"

namespace korvale {

class TSkinPainter;

class TSkinStyle : public TPlainStyle {
public:
    explicit TSkinStyle(const TSkinPainter& painter);

    QPalette standardPalette() const override;
    void drawPrimitive(
        PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;

protected:
    void DrawGroupFrame(QPainter& painter, const QRect& bounds, const QPalette& palette) const override;

private:
    const TSkinPainter& FPainter;
};

} // namespace korvale
