#include "controls/buttons/Button.h"

#include "controls/base/Keys.h"
#include "controls/base/PendingEdit.h"
#include "controls/buttons/ButtonPainter.h"
#include "controls/skin/SkinManager.h"
#include "platform/Exception.h"
#include "platform/Literals.h"

#include <QKeyEvent>
#include <QPainter>

namespace korvale {

namespace {

constexpr QSize DefaultSize{75, 25};
constexpr QSize Padding{20, 8};

/// Enough pixels for a screen at any common scale.
constexpr qreal IconScale = 3;

bool HasNoModifiers(const QKeyEvent& key)
{
    return !(key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

/// Whether Enter or Space, with these modifiers, types Enter or a space: Ctrl+Enter and the Alt keys do not.
bool TypesItsCharacter(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers withoutCharacter =
        IsEnterKey(key) ? Qt::ControlModifier | Qt::AltModifier : Qt::KeyboardModifiers(Qt::AltModifier);
    return !(key.modifiers() & withoutCharacter);
}

QAction* ActionWithShortcut(const QMenu& menu, const QKeyEvent& key)
{
    for (QAction* action : menu.actions()) {
        if (!action->isEnabled())
            continue;
        if (action->shortcuts().contains(QKeySequence(key.keyCombination())))
            return action;
        if (QAction* inner = action->menu() ? ActionWithShortcut(*action->menu(), key) : nullptr)
            return inner;
    }
    return nullptr;
}

} // namespace

TnvCustomButton::TnvCustomButton(QWidget* parent)
    : TGuarded(parent)
{
    resize(DefaultSize);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    SkinDefaults().ConfigureControl(this, TnvSkinFontGroup::sfgButton);
}

void TnvCustomButton::Click()
{
    // Typing that turns out not to be valid must leave the form open, so it is posted first.
    const QPointer<QObject> self = this;
    if (!TabStop())
        PostFocusedEdit();
    if (!self)
        return;
    SetFormResult();
    if (const auto click = OnClick)
        click();
    else if (FAction)
        FAction->trigger();
}

void TnvCustomButton::SetFormResult()
{
    if (TForm* form = GetParentForm(this))
        form->SetModalResult(ModalResult);
}

void TnvCustomButton::SetCaption(const QString& caption)
{
    FCaption = caption;
    FAccelerator.SetCaption(caption);
    updateGeometry();
    update();
}

void TnvCustomButton::SetGlyph(const QImage& strip, std::optional<TColor> transparentColor)
{
    FGlyph.SetGlyph(strip, transparentColor);
    updateGeometry();
    update();
}

void TnvCustomButton::SetGlyph(const QIcon& icon, const QSize& size)
{
    if (icon.isNull()) {
        SetGlyph(QImage());
        return;
    }
    QImage image(size * IconScale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QPixmap picture = icon.pixmap(size, IconScale);
    QPainter(&image).drawPixmap(image.rect(), picture);
    image.setDevicePixelRatio(IconScale);
    SetGlyph(image);
}

void TnvCustomButton::LoadGlyphFromResource(const QString& resourceName)
{
    const QImage strip(resourceName);
    if (strip.isNull())
        throw EArgumentException(u"Resource %1 not found"_s.arg(resourceName));
    SetGlyph(strip);
}

void TnvCustomButton::SetAction(QAction* action)
{
    if (FAction)
        FAction->disconnect(this);
    FAction = action;
    if (!action)
        return;
    FActionIcon = action->icon().cacheKey();
    connect(action, &QAction::changed, this, &TnvCustomButton::FollowAction);
    FollowAction();
}

void TnvCustomButton::FollowAction()
{
    SetCaption(FAction->text());
    setToolTip(FAction->toolTip());
    setEnabled(FAction->isEnabled());
    if (parentWidget())
        setVisible(FAction->isVisible());
    if (const QVariant group = FAction->property("GroupIndex"); group.isValid())
        GroupIndex = group.toInt();
    if (GroupIndex != 0 && AllowAllUp)
        Down = FAction->isChecked();
    const QIcon icon = FAction->icon();
    if (std::exchange(FActionIcon, icon.cacheKey()) != icon.cacheKey() || Glyph().isNull())
        SetGlyph(icon);
}

TnvButtonState TnvCustomButton::State() const
{
    using enum TnvButtonState;
    if (!isEnabled())
        return nvbsDisabled;
    if (FIsDown)
        return nvbsPressed;
    return FMouseInControl ? nvbsHot : nvbsNormal;
}

bool TnvCustomButton::IsActiveDefault() const
{
    const auto* focused = qobject_cast<const TnvCustomButton*>(window()->focusWidget());
    return focused ? focused == this : Default;
}

void TnvCustomButton::SetSkinInfo(const TnvSkinInfo& skinInfo)
{
    FSkinInfo = skinInfo;
    update();
}

QSize TnvCustomButton::sizeHint() const
{
    const TButtonParts parts = ArrangeButton({}, FGlyph.Size(), CaptionSize(*this), {Layout, 0, std::max(Spacing, 0)});
    const QSize content = (parts.Glyph | parts.Caption).size();
    if (FCaption.isEmpty() && !Glyph().isNull())
        return content + QSize(Padding.height(), Padding.height());
    return (content + Padding).expandedTo(DefaultSize);
}

bool TnvCustomButton::HandleDialogKey(const QKeyEvent& key)
{
    const bool isMine = (IsEnterKey(key) && IsActiveDefault()) || (key.key() == Qt::Key_Escape && Cancel);
    if (!(isMine && HasNoModifiers(key)) && !FAccelerator.IsDialogKey(key))
        return false;
    Click();
    return true;
}

bool TnvCustomButton::event(QEvent* event)
{
    if (FAccelerator.IsShortcut(*event)) {
        Guarded([this] { Click(); });
        return true;
    }
    switch (event->type()) {
    case QEvent::Hide:
    case QEvent::EnabledChange:
    case QEvent::WindowBlocked:
        // The release or the mouse's leaving will not be reported any more.
        FMouseInControl = false;
        SetHeldDown(false);
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // The default button's look depends on which button has the focus.
        FIsDown = false;
        window()->update();
        break;
    default:
        break;
    }
    return TGuarded::event(event);
}

void TnvCustomButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintButton(painter, *this);
}

void TnvCustomButton::SetHeldDown(bool isDown)
{
    FIsDown = isDown;
    update();
}

void TnvCustomButton::keyPressEvent(QKeyEvent* event)
{
    if (QAction* action = PopupMenu ? ActionWithShortcut(*PopupMenu, *event) : nullptr) {
        action->trigger();
        return;
    }
    const bool pressesTheButton = IsEnterKey(*event) || event->key() == Qt::Key_Space;
    if (pressesTheButton && event->isAutoRepeat())
        return;
    // Only the keys that click the button show it pressed; the others go on to the form.
    if (pressesTheButton && TypesItsCharacter(*event)) {
        SetHeldDown(true);
        SetFormResult();
        if (const auto click = OnClick)
            click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TnvCustomButton::keyReleaseEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat())
        SetHeldDown(false);
    QWidget::keyReleaseEvent(event);
}

void TnvCustomButton::mousePressEvent(QMouseEvent* event)
{
    FIsDoubleClicked = false;
    if (event->button() == Qt::LeftButton)
        SetHeldDown(true);
}

void TnvCustomButton::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons().testFlag(Qt::LeftButton))
        SetHeldDown(rect().contains(event->position().toPoint()));
}

void TnvCustomButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !FIsDown)
        return;
    SetHeldDown(false);
    if (!std::exchange(FIsDoubleClicked, false) && rect().contains(event->position().toPoint()))
        Click();
}

void TnvCustomButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    SetHeldDown(true);
    FIsDoubleClicked = true;
    if (const auto doubleClick = OnDblClick)
        doubleClick();
}

void TnvCustomButton::enterEvent(QEnterEvent* event)
{
    FMouseInControl = true;
    update();
    if (ImmediatePopUp && PopupMenu && isEnabled())
        PopupMenu->popup(event->globalPosition().toPoint());
}

void TnvCustomButton::leaveEvent(QEvent*)
{
    FMouseInControl = false;
    update();
}

void TnvCustomButton::contextMenuEvent(QContextMenuEvent* event)
{
    if (PopupMenu)
        PopupMenu->popup(event->globalPos());
    else
        event->ignore();
}

TnvcxButton::TnvcxButton(QWidget* parent)
    : TnvcxButton(QString(), parent)
{
}

TnvcxButton::TnvcxButton(const QString& caption, QWidget* parent)
    : TnvCustomButton(parent)
{
    SetCaption(caption);
    TnvSkinManager::AddSpecialControl(this);
}

} // namespace korvale
