#pragma once

// The pictures of the message form, drawn for a screen's scale.

#include "controls/base/ControlTypes.h"
#include "controls/dialogs/TaskDialogTypes.h"

#include <QImage>

namespace korvale {

class TDialogGlyphs {
public:
    explicit TDialogGlyphs(qreal scale);

    /// 32 by 32. tiBlank is clear, and tiNotUsed null.
    QImage MainIcon(TTaskDialogIcon icon) const;

    /// 16 by 16; null for tfiBlank.
    QImage FooterIcon(TTaskDialogFooterIcon icon) const;

    QImage ProductIcon() const;
    QImage CloseCross() const;
    QImage Arrow(TnvButtonState state) const;
    QImage Expander(bool isExpanded, TnvButtonState state) const;

private:
    QImage Icon(TTaskDialogIcon icon, int side) const;
    QImage Draw(int side, const std::function<void(QPainter&)>& draw) const;

    qreal FScale;
};

} // namespace korvale
