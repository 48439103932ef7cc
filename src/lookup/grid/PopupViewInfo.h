#pragma once

// What the status panel of a lookup's popup shows, and where.

#include <QRect>
#include <QString>

class QPainter;
class QPalette;

namespace korvale {

class TVoPopupEditPopupWindowViewInfo {
public:
    static constexpr int PanelHeight = 20;
    static QString NoRecordsText();

    /// Takes a report of the provider's.
    void SetProgress(int current, int total, bool reliable);
    /// Until the next report, the text says no more than that rows are being fetched.
    void SetLookupStarted() { FHasReport = false; }
    QString ProgressStr() const;

    QRect GetRefreshButtonRect() const;
    QRect GetProgressRect() const;
    /// Empty unless the window can be sized.
    QRect GetSizeGripRect() const;

    void InternalPaint(QPainter& painter, const QPalette& palette) const;

    /// Empty while there is no panel.
    QRect Panel;
    bool PanelOnly = false; ///< There are no rows to show.
    bool IsAtTop = false; ///< The popup has opened upwards.
    bool HasSizeGrip = false;
    QPoint MousePt;
    bool MouseDown = false;

private:
    void PaintRefreshButton(QPainter& painter, const QPalette& palette) const;
    void PaintSizeGrip(QPainter& painter, const QPalette& palette) const;

    int FProgressCurrent = 0;
    int FProgressTotal = 0;
    bool FRowCountReliable = false;
    bool FHasReport = false;
    qint64 FStartTicks = 0;
    qint64 FLoadTimeTicks = 0;
};

} // namespace korvale
