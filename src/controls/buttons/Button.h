#pragma once

// The framework's push button: a gradient in a frame with cut corners, or the skin's button. On a form it acts as a
// dialog button. It takes the focus only if it is a tab stop, which it is not at first.

#include "controls/base/Accelerator.h"
#include "controls/base/Form.h"
#include "controls/base/TypesConverter.h"
#include "controls/buttons/ButtonGlyph.h"
#include "controls/buttons/ButtonLayout.h"
#include "controls/skin/SkinInfo.h"

#include <QMenu>

namespace korvale {

enum class TButtonKind { cxbkStandard, cxbkDropDown, cxbkDropDownButton };

/// The gradient of each state, from top to bottom, and the frame.
struct TnvButtonColors {
    TColor ColorFrom = clWhite;
    TColor ColorTo = clSilver;
    TColor ColorHotFrom = clSilver;
    TColor ColorHotTo = 12906231;
    TColor ColorPressedFrom = 16111818;
    TColor ColorPressedTo = 16367008; ///< Also the inner frame of a default button.
    TColor ColorBorder = clBlack;
    TColor ColorDisabledFrom = clSilver;
    TColor ColorDisabledTo = clWhite;

    void Initialize() { *this = {}; }
};

/// The colours and the other public members show at the next repaint.
class TnvCustomButton : public TGuarded<QWidget>,
                        public TnvButtonColors,
                        public InvSkinSupport,
                        public IDialogKeyTarget,
                        public TComponentFlags {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TnvCustomButton(QWidget* parent = nullptr);

    /// Posts the focused editor's typing unless the button is a tab stop, gives the form the ModalResult, and runs
    /// OnClick or else the action.
    virtual void Click();

    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& caption);

    const QImage& Glyph() const { return FGlyph.Glyph(); }
    const TButtonGlyph& GlyphImages() const { return FGlyph; }

    /// See TButtonGlyph::SetGlyph.
    void SetGlyph(const QImage& strip, std::optional<TColor> transparentColor = std::nullopt);
    void SetGlyph(const QIcon& icon, const QSize& size = {16, 16});

    /// From the host's Qt resources, such as ":/glyphs/print.png". Throws if there is no such picture.
    void LoadGlyphFromResource(const QString& resourceName);

    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void SetTabStop(bool isTabStop) { setFocusPolicy(isTabStop ? Qt::StrongFocus : Qt::NoFocus); }

    /// The button follows the action's text, hint, icon and states, and its dynamic property "GroupIndex".
    QAction* Action() const { return FAction; }
    void SetAction(QAction* action);

    TnvButtonState State() const;

    /// Whether Enter clicks this button: the focused button if one is, else the Default one.
    bool IsActiveDefault() const;

    const TnvSkinInfo& SkinInfo() const { return FSkinInfo; }
    void SetSkinInfo(const TnvSkinInfo& skinInfo) override;
    bool HandleDialogKey(const QKeyEvent& key) override;
    QSize sizeHint() const override;

    std::function<void()> OnClick;
    /// The second press of a double click calls this instead of clicking.
    std::function<void()> OnDblClick;
    TModalResult ModalResult = mrNone;
    bool Default = false;
    bool Cancel = false;

    TButtonLayout Layout = TButtonLayout::blGlyphLeft;
    int Margin = -1;
    int Spacing = 4;
    bool HasBorder = true;
    bool WhiteBorder = true;

    /// With a skin, no face until the mouse is over the button. A button without a caption is always so.
    bool FlatTransparentStyle = false;

    /// The context menu; its shortcuts work while the button has the focus.
    QPointer<QMenu> PopupMenu;
    bool ImmediatePopUp = false; ///< Opens PopupMenu as soon as the mouse enters.

    // Stored only.
    TButtonKind Kind = TButtonKind::cxbkStandard;
    QPointer<QMenu> DropDownMenu;
    TAlignment PopupAlignment = TAlignment::taLeftJustify;
    int GroupIndex = 0;
    bool AllowAllUp = false;
    bool Down = false;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void SetHeldDown(bool isDown);
    void SetFormResult();
    void FollowAction();

    QString FCaption;
    TButtonGlyph FGlyph;
    TnvSkinInfo FSkinInfo;
    TAccelerator FAccelerator{*this};
    QPointer<QAction> FAction;
    qint64 FActionIcon = 0; ///< The cache key of the icon that the action had last.
    bool FIsDown = false;
    bool FMouseInControl = false;
    bool FIsDoubleClicked = false;
};

/// The button that follows the skin.
class TnvcxButton : public TnvCustomButton {
    Q_OBJECT

public:
    explicit TnvcxButton(QWidget* parent = nullptr);
    explicit TnvcxButton(const QString& caption, QWidget* parent = nullptr);
};

} // namespace korvale
