#pragma once

// The framework's container: a gradient with an optional header band, caption, glyph and frame. Its contents margins
// are the client area, so a layout keeps clear of the header and the frame. It never takes the focus.

#include "controls/base/Accelerator.h"
#include "controls/base/Color.h"
#include "controls/base/ControlTypes.h"
#include "controls/base/Form.h"
#include "controls/base/TypesConverter.h"
#include "controls/panels/BordersProperties.h"
#include "controls/skin/SkinInfo.h"

#include <QTimer>

namespace korvale {

enum TsvPanelOption { ppoGradient = 1, ppoHotColors = 2, ppoClickable = 4 };
Q_DECLARE_FLAGS(TsvPanelOptions, TsvPanelOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TsvPanelOptions)

enum class TBorderStyle { bsNone, bsSingle };

inline constexpr Qt::Edges AllBorders = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

TColor DefaultPanelColor(TnvcxPanelType type);

class TnvCustomPanel : public TGuarded<QWidget>,
                       public InvSkinSupport,
                       public IDialogKeyTarget,
                       public TComponentFlags {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TnvCustomPanel(QWidget* parent = nullptr);

    /// Shows the panel and hides it again after the given time; for 0 it stays.
    void Show(int milliseconds);

    /// While the colour scheme is in use, a type also sets the colours, and for ptSubWithHeader header and frame.
    TnvcxPanelType PanelType() const { return FPanelType; }
    void SetPanelType(TnvcxPanelType type);
    TsvPanelOptions Options() const { return FOptions; }
    void SetOptions(TsvPanelOptions options) { Change(FOptions, options); }

    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& caption) { Change(FCaption, caption); }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment) { Change(FAlignment, alignment); }
    TColor Color() const { return FColor; }
    void SetColor(TColor color) { Change(FColor, color); }
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor color) { Change(FColorTo, color); }

    bool Checked() const { return FChecked; }
    void SetChecked(bool checked) { Change(FChecked, checked); }
    bool IsMouseOver() const { return FIsMouseOver; }
    bool IsPressed() const { return FPressed; }

    /// The sides of the panel's own frame, which shows only once BorderProperties is in the state brsNormal.
    Qt::Edges Borders() const { return FBorders; }
    void SetBorders(Qt::Edges sides) { Change(FBorders, sides); }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor color) { Change(FBorderColor, color); }
    int BorderSize() const { return FBorderSize; }
    void SetBorderSize(int size) { Change(FBorderSize, size); }

    /// An etched frame. A panel without Borders gets all four.
    bool Border3D() const { return FBorder3D; }
    void SetBorder3D(bool etched);

    /// A window border around everything else: sunken with Ctl3D, else one line.
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style) { Change(FBorderStyle, style); }
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool sunken) { Change(FCtl3D, sunken); }

    // Insets of the client area: on all sides, and on each one.
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int width) { Change(FBorderWidth, width); }
    int BorderLeft() const { return FBorderLeft; }
    void SetBorderLeft(int width) { Change(FBorderLeft, width); }
    int BorderTop() const { return FBorderTop; }
    void SetBorderTop(int height) { Change(FBorderTop, height); }
    int BorderRight() const { return FBorderRight; }
    void SetBorderRight(int width) { Change(FBorderRight, width); }
    int BorderBottom() const { return FBorderBottom; }
    void SetBorderBottom(int height) { Change(FBorderBottom, height); }

    /// A header of no height gets the standard one when shown, and loses it when hidden.
    bool HeaderVisible() const { return FHeaderVisible; }
    void SetHeaderVisible(bool visible);
    int HeaderHeight() const { return FHeaderHeight; }
    void SetHeaderHeight(int headerHeight) { Change(FHeaderHeight, std::min(headerHeight, height())); }
    TnvcxPanelType HeaderPanelType() const { return FHeaderPanelType; }
    void SetHeaderPanelType(TnvcxPanelType type);
    TColor HeaderColor() const { return FHeaderColor; }
    void SetHeaderColor(TColor color) { Change(FHeaderColor, color); }
    TColor HeaderColorTo() const { return FHeaderColorTo; }
    void SetHeaderColorTo(TColor color) { Change(FHeaderColorTo, color); }

    /// Its accelerator focuses the first control inside the panel.
    const QString& HeaderCaption() const { return FHeaderCaption; }
    void SetHeaderCaption(const QString& caption) { Change(FHeaderCaption, caption); }
    bool HeaderShowAccelChar() const { return FHeaderShowAccelChar; }
    void SetHeaderShowAccelChar(bool show) { Change(FHeaderShowAccelChar, show); }
    TAlignment HeaderAlignment() const { return FHeaderAlignment; }
    void SetHeaderAlignment(TAlignment alignment) { Change(FHeaderAlignment, alignment); }
    int HeaderCaptionDistance() const { return FHeaderCaptionDistance; }
    void SetHeaderCaptionDistance(int distance) { Change(FHeaderCaptionDistance, distance); }

    const TnvSkinInfo& SkinInfo() const { return FSkinInfo; }
    void SetSkinInfo(const TnvSkinInfo& skinInfo) override { Change(FSkinInfo, skinInfo); }
    bool HandleDialogKey(const QKeyEvent& key) override;
    QSize sizeHint() const override;

    // These show at the next repaint.
    TnvBordersProperties BorderProperties;
    TColor BorderColor3D = clWhite;
    TColor HotColor = clBlack;
    TColor HotColorTo = clBlack;
    TColor CheckedColor = clBlack;
    TColor CheckedColorTo = clBlack;
    TColor FontColor = clWindowText;
    TColor HeaderFontColor = clWindowText;
    QFont HeaderFont;
    QImage Glyph;
    bool Transparent = false;

    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    template <typename TValue>
    void Change(TValue& field, const TValue& value)
    {
        field = value;
        Changed();
    }

    void Changed();
    void ApplyTypeColors();
    void SetMouseOver(bool isOver);
    void FocusFirstControl();

    TnvcxPanelType FPanelType = TnvcxPanelType::ptNone;
    TsvPanelOptions FOptions;
    QString FCaption;
    TAlignment FAlignment = TAlignment::taLeftJustify;
    TColor FColor = DefaultPanelColor(TnvcxPanelType::ptNone);
    TColor FColorTo = FColor;
    bool FChecked = false;
    bool FPressed = false;
    bool FIsMouseOver = false;
    bool FIsDoubleClicked = false;

    Qt::Edges FBorders;
    TColor FBorderColor = clGray;
    int FBorderSize = 1;
    bool FBorder3D = false;
    TBorderStyle FBorderStyle = TBorderStyle::bsNone;
    bool FCtl3D = true;
    int FBorderWidth = 0;
    int FBorderLeft = 0;
    int FBorderTop = 0;
    int FBorderRight = 0;
    int FBorderBottom = 0;

    bool FHeaderVisible = false;
    int FHeaderHeight = 0;
    TnvcxPanelType FHeaderPanelType = TnvcxPanelType::ptNone;
    TColor FHeaderColor = FColor;
    TColor FHeaderColorTo = FColor;
    QString FHeaderCaption;
    bool FHeaderShowAccelChar = true;
    TAlignment FHeaderAlignment = TAlignment::taLeftJustify;
    int FHeaderCaptionDistance;

    TnvSkinInfo FSkinInfo;
    TAccelerator FAccelerator{*this};
    QTimer FTimer;
};

/// The panel that follows the skin.
class TnvcxPanel : public TnvCustomPanel {
    Q_OBJECT

public:
    explicit TnvcxPanel(QWidget* parent = nullptr);
};

} // namespace korvale
