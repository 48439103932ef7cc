#pragma once

// Lengths that grow with a dialog's font: a quarter of its average letter's width, an eighth of its height.

#include "controls/base/Painting.h"

#include <QFontMetrics>

namespace korvale {

class TDialogUnits {
public:
    explicit TDialogUnits(const QFont& font)
    {
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        const QFontMetrics metrics(font);
        FLetter = {metrics.horizontalAdvance(letters) / int(letters.size()), metrics.height()};
    }

    int X(int units) const { return MulDiv(units, FLetter.width(), 4); }
    int Y(int units) const { return MulDiv(units, FLetter.height(), 8); }

private:
    QSize FLetter;
};

} // namespace korvale
