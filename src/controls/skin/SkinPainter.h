#pragma once

// Paints the parts of a skinned control. The framework's own controls call it directly; Qt's widgets get the same look
// through TSkinStyle and Palette().

#include "controls/base/ControlTypes.h"
#include "controls/skin/SkinData.h"

#include <QPalette>

class QPainter;

namespace korvale {

class TSkinPainter {
public:
    /// A painter of the default skin.
    TSkinPainter();

    /// Takes over the skin in `data`. Returns false, and keeps the current one, if the data is not a skin.
    bool Load(const QByteArray& data, const QString& skinName);

    const QString& SkinName() const { return FSkinName; }
    const TSkinData& Skin() const { return FSkin; }
    QPalette Palette() const;

    QColor DefaultContentColor() const { return FSkin.Content; }
    QColor DefaultContentTextColor() const { return FSkin.Text; }
    QColor DefaultSelectionColor() const { return FSkin.Selection; }
    QColor DefaultSelectionTextColor() const { return FSkin.SelectionText; }
    QColor ButtonSymbolColor(TnvButtonState state) const;

    /// Face and border, no caption. The default or focused button is `accented`.
    void DrawButton(QPainter& painter, const QRect& bounds, TnvButtonState state, bool accented = false) const;

    /// An editor's frame, filled with `fill`. nvbsPressed stands for the focused editor.
    void DrawEditFrame(QPainter& painter, const QRect& bounds, TnvButtonState state, const QColor& fill) const;

    void DrawPanelContent(QPainter& painter, const QRect& bounds) const;
    void DrawGroupBoxCaption(QPainter& painter, const QRect& bounds) const;

    /// A column header's background.
    void DrawHeader(QPainter& painter, const QRect& bounds, TnvButtonState state) const;

    /// A tab above its page, no caption. nvbsPressed stands for the active tab.
    void DrawTab(QPainter& painter, const QRect& bounds, TnvButtonState state) const;

private:
    void DrawBox(QPainter& painter, const QRect& bounds, const QColor& fill, const QColor& border) const;
    QColor FaceColor(TnvButtonState state, const QColor& normal) const;

    TSkinData FSkin;
    QString FSkinName;
};

/// The process-wide painter that goes by the name "UserSkin".
TSkinPainter& UserSkinPainter();

} // namespace korvale
