#pragma once

// For editor properties whose cells show more than a text and an icon.

class QPainter;
class QStyleOptionViewItem;
class QVariant;

namespace korvale {

class ICellPainter {
public:
    /// Paints over the cell that PrepareCell has described.
    virtual void PaintCell(QPainter& painter, const QStyleOptionViewItem& cell, const QVariant& value) const = 0;

protected:
    ~ICellPainter() = default;
};

} // namespace korvale
