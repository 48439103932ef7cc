#pragma once

// The two looks of a page control's tabs. A painter draws a tab as if it stood above its page; the tab row turns it.

#include "controls/base/Color.h"

#include <QRect>

class QPainter;

namespace korvale {

class TSkinPainter;

inline constexpr TColor TabSheetColor = 15131095;
inline constexpr TColor TabFrameColor = 12496797;

struct TTabLook {
    bool IsFirst = false;
    bool IsActive = false;
    bool IsHot = false;
    bool HasGradient = false;
    TColor Color = TabSheetColor;
};

class TTabPainter {
public:
    virtual ~TTabPainter() = default;

    virtual int StyleNumber() const = 0;
    static QString StyleName() { return QStringLiteral("Norvane"); }

    virtual QRect MinimizeButtonRect() const = 0;

    /// How far the tab row starts to the right while the minimize button is shown.
    virtual int RowIndent() const = 0;

    /// The room that the first tab needs ahead of its caption, beyond what the others do.
    virtual int FirstTabLead() const = 0;

    virtual void DrawTab(QPainter& painter, const QRect& bounds, const TTabLook& look) const = 0;
    virtual QColor TextColor(bool isEnabled) const = 0;
    virtual QColor FrameColor() const = 0;
};

/// Slanted, overlapping tabs in the framework's colours.
class TnvcxPCPainter : public TTabPainter {
public:
    int StyleNumber() const override { return 15; }
    QRect MinimizeButtonRect() const override { return {0, 0, 11, 11}; }
    int RowIndent() const override { return 0; }
    int FirstTabLead() const override;
    void DrawTab(QPainter& painter, const QRect& bounds, const TTabLook& look) const override;
    QColor TextColor(bool isEnabled) const override { return ToQColor(isEnabled ? clBlack : clGrayText); }
    QColor FrameColor() const override { return ToQColor(TabFrameColor); }
};

class TnvcxPCSkinPainter : public TTabPainter {
public:
    explicit TnvcxPCSkinPainter(const TSkinPainter& skin);

    int StyleNumber() const override { return 16; }
    QRect MinimizeButtonRect() const override { return {0, 8, 11, 11}; }
    int RowIndent() const override { return 12; }
    int FirstTabLead() const override { return 0; }
    void DrawTab(QPainter& painter, const QRect& bounds, const TTabLook& look) const override;
    QColor TextColor(bool isEnabled) const override;
    QColor FrameColor() const override;

private:
    const TSkinPainter& FSkin;
};

} // namespace korvale
