#pragma once

// The colours and fonts of a grid view: the styles that it is given, and what it paints with in the end.

#include "controls/base/Color.h"
#include "controls/skin/SkinInfo.h"

#include <QFont>

#include <optional>

class QPainter;

namespace korvale {

struct TGridStyle {
    TColor Color = clWindow;
    TColor TextColor = clWindowText;
    QFont Font = {};
};

/// What is left unset comes from the colour scheme. A skin overrules all of it.
struct TGridStyles {
    std::optional<TColor> Background;
    std::optional<TColor> GridLineColor;
    std::optional<TGridStyle> ContentEven;
    std::optional<TGridStyle> ContentOdd;
    std::optional<TGridStyle> Header;
    std::optional<TGridStyle> Selection;
};

/// The header colour of every view that has no header style.
TColor& DefaultGridHeaderColor();

struct TGridLook {
    TGridLook(const TGridStyles& styles, const TnvSkinInfo& skinInfo);

    const TGridStyle& RowStyle(int row, bool selected) const;

    /// A header's face and edges; leaves the painter ready for its text.
    void DrawHeader(QPainter& painter, const QRect& bounds) const;

    const TSkinPainter* Skin;
    TColor Background;
    TColor GridLineColor;
    TGridStyle ContentEven;
    TGridStyle ContentOdd;
    TGridStyle Header;
    TGridStyle Selection;
    TGridStyle Group;
};

/// Makes a style's font and text colour the painter's.
void UseGridStyle(QPainter& painter, const TGridStyle& style);

/// One line, shortened with an ellipsis, inside a cell's margins.
void DrawGridText(QPainter& painter, const QRect& bounds, const QString& text, Qt::Alignment alignment = Qt::AlignLeft);

/// A small triangle in the pen's colour.
void DrawGridArrow(QPainter& painter, const QPointF& centre, Qt::ArrowType direction);

inline constexpr int GridTextMargin = 4;

} // namespace korvale
