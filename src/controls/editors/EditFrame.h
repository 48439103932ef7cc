#pragma once

// The container of an editor: its border, its buttons and the inner widget between them, in the edit style of the
// moment or in the skin. It knows nothing of values; TCustomEdit adds those.

#include "controls/base/ControlTypes.h"
#include "controls/base/EventGuard.h"
#include "controls/editors/EditProperties.h"
#include "controls/skin/EditStyle.h"
#include "controls/skin/SkinInfo.h"

#include <QWidget>

namespace korvale {

class TEditFrame : public TGuarded<QWidget>, public TStyledControl, public InvSkinSupport {
    Q_OBJECT

public:
    TEditProperties& Properties() const { return *FProperties; }
    bool ReadOnly() const { return FProperties->ReadOnly; }
    void SetReadOnly(bool readOnly) { FProperties->ReadOnly = readOnly; }

    /// Whether the editor has the keyboard, which it keeps while its popup is open.
    bool Focused() const { return FIsFocused; }

    /// Empty for a hidden button.
    QRect ButtonRect(int index) const;

    /// -1 beside the buttons.
    int ButtonAt(const QPoint& point) const;

    /// Shows the style's colour with no border around it, as in a cell.
    void SetBorderless(bool borderless);

    void SetSkinInfo(const TnvSkinInfo& skinInfo) override;
    const TnvSkinInfo& SkinInfo() const { return FSkinInfo; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    TEditFrame(std::shared_ptr<TEditProperties> properties, QWidget* parent);

    /// The widget that takes the focus and the keys. To be given once, by the constructor of the class that makes it.
    virtual void SetInnerWidget(QWidget* inner);
    QWidget* InnerWidget() const { return FInner; }

    void SetFocused(bool focused);

    /// The bounds of the inner widget.
    virtual QRect InnerRect() const;

    /// Applies the properties. An override calls the inherited one; a constructor calls it last.
    virtual void PropertiesChanged();

    /// A button was pressed, and later released under the mouse.
    virtual void DoButtonDown(int) { }
    virtual void DoButtonClick(int index) = 0;

    void StyleChanged() override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    /// Forgets the pressed button, whose release a popup is going to take.
    void ReleaseButton();

private:
    TEditStyle CurrentStyle() const;
    int BorderWidth() const;
    void LayOut();
    void SetHotButton(int index);
    TnvButtonState ButtonState(int index) const;

    std::shared_ptr<TEditProperties> FProperties;
    QWidget* FInner = nullptr;
    TnvSkinInfo FSkinInfo;
    int FHotButton = -1;
    int FPressedButton = -1;
    bool FIsFocused = false;
    bool FIsBorderless = false;
};

} // namespace korvale
