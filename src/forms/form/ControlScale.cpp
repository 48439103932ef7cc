#include "forms/form/ControlScale.h"

#include <QWidget>

namespace korvale {

namespace {

void ScaleFont(QWidget& control, double factor)
{
    QFont font = control.font();
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * factor)));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    control.setFont(font);
}

void ScaleBounds(QWidget& control, const QRect& bounds, double factor)
{
    const auto limit = [factor](int size) { return size == QWIDGETSIZE_MAX ? size : qRound(size * factor); };
    const QSize least = control.minimumSize() * factor;
    control.setMinimumSize(0, 0);
    control.setMaximumSize(limit(control.maximumWidth()), limit(control.maximumHeight()));
    control.setMinimumSize(least);
    control.setGeometry({bounds.topLeft() * factor, bounds.size() * factor});
}

// From the inside out, since a control may arrange its parts anew when its own size or font changes.
void ScaleChildren(const QWidget& parent, double factor)
{
    for (QWidget* control : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow())
            continue;
        const QRect bounds = control->geometry();
        ScaleChildren(*control, factor);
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
    ScaleFont(container, factor);
}

} // namespace korvale
