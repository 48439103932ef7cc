/*
 * Multiplies the fonts, size limits and bounds of a widget tree by a ratio, leaving out child
 * windows. Each measure's exact result is kept on its widget as a dynamic property, so rounding
 * errors do not build up over repeated calls.
 */
#include "forms/form/ControlScale.h"

#include <QWidget>

namespace korvale {

namespace {

/// The control keeps the fraction that rounding drops. Else the small steps of a drag would scale nothing.
int Scaled(QWidget& control, const char* measure, int value, double factor)
{
    const QByteArray name = QByteArray("korvale.unrounded.") + measure;
    const double before = control.property(name.constData()).toDouble();
    // The kept fraction counts only while it still rounds to the present value; a value set
    // elsewhere starts afresh. Scaling 10 by 1.04 twice gives 10.4, shown as 10, and then 10.816,
    // shown as 11.
    const double unrounded = (qRound(before) == value ? before : value) * factor;
    control.setProperty(name.constData(), unrounded);
    return qRound(unrounded);
}

void ScaleFont(QWidget& control, double factor)
{
    QFont font = control.font();
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, Scaled(control, "font", font.pixelSize(), factor)));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    control.setFont(font);
}

void ScaleBounds(QWidget& control, const QRect& bounds, double factor)
{
    const auto scaled = [&](const char* measure, int value) {
        // This value is Qt's mark for no limit, and shrinking it would turn it into a real one.
        return value == QWIDGETSIZE_MAX ? value : Scaled(control, measure, value, factor);
    };
    const QSize least(scaled("minWidth", control.minimumWidth()), scaled("minHeight", control.minimumHeight()));
    // The old minimum is lifted first, so that it cannot stand against a smaller new maximum.
    control.setMinimumSize(0, 0);
    control.setMaximumSize(scaled("maxWidth", control.maximumWidth()), scaled("maxHeight", control.maximumHeight()));
    control.setMinimumSize(least);
    control.setGeometry(scaled("x", bounds.x()), scaled("y", bounds.y()), scaled("width", bounds.width()),
        scaled("height", bounds.height()));
}

// From the inside out, since a control may arrange its parts anew when its own size or font changes.
void ScaleChildren(const QWidget& parent, double factor)
{
    for (QWidget* control : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow())
            continue;
        // Read before the children and the font change, since a control that resizes itself in
        // response would otherwise be scaled twice.
        const QRect bounds = control->geometry();
        ScaleChildren(*control, factor);
        // Only a size set on the control itself is scaled here. An inherited one follows when the
        // container's font changes at the end.
        if (control->font().resolveMask() & QFont::SizeResolved && control->testAttribute(Qt::WA_SetFont))
            ScaleFont(*control, factor);
        ScaleBounds(*control, bounds, factor);
    }
}

} // namespace

void ScaleControls(QWidget& container, int numerator, int denominator)
{
    if (numerator == denominator || numerator <= 0 || denominator <= 0)
        return;
    const double factor = double(numerator) / denominator;
    ScaleChildren(container, factor);
    // The container's own bounds stay as they are.
    ScaleFont(container, factor);
}

} // namespace korvale
