/*
 * Switches the skin for the whole application and passes the change on to the registered controls.
 * SetEnabled replaces the application's style and palette first, then walks the control table
 * through RestyleAll and Restyle, and emits SkinChanged at the end. FControls is the shared state:
 * Remember fills it, and an entry goes when its control is destroyed. SetIgnored exempts one
 * control by giving it the plain look that SetApplicationLook saved.
 */
#include "controls/skin/SkinManagerBase.h"

#include "controls/base/EventGuard.h"
#include "controls/base/Loading.h"
#include "controls/skin/SkinPainter.h"
#include "controls/skin/SkinStyle.h"

#include <QApplication>

namespace korvale {

TnvSkinManagerBase::TnvSkinManagerBase(QObject* owner)
    : QObject(owner)
{
}

// The reference points into the hash, so a later insertion can invalidate it.
TnvSkinManagerBase::TStyleMatch& TnvSkinManagerBase::Remember(QObject& control)
{
    // Connected on the first registration only, or repeated calls would pile up connections.
    if (!FControls.contains(&control))
        connect(&control, &QObject::destroyed, this, [this](const QObject* gone) { FControls.remove(gone); });
    return FControls[&control];
}

// At most one of the two flags is set: with the skin on FEnabled, with it off FUseColorScheme, and
// for an ignored control neither.
TnvSkinInfo TnvSkinManagerBase::ReadSkinInfo(const QObject* component) const
{
    // An unregistered control reads as a default entry, thus not ignored, and is not added.
    const bool isIgnored = FControls.value(component).IsIgnored;
    TnvSkinInfo skinInfo = FSkinInfo;
    skinInfo.FEnabled = FEnabled && !isIgnored;
    skinInfo.FUseColorScheme = !FEnabled && !isIgnored;
    return skinInfo;
}

void TnvSkinManagerBase::SetEnabled(bool enabled)
{
    FEnabled = enabled;
    if (enabled)
        FSkinInfo.FPainterRef = &UserSkinPainter();
    SetApplicationLook(enabled);
    // The events handled next may destroy this manager, so no member is touched before the check.
    const QPointer<QObject> self = this;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!self)
        return;
    RestyleAll();
    Q_EMIT SkinChanged();
}

void TnvSkinManagerBase::SetApplicationLook(bool skinned)
{
    if (skinned) {
        // Saved on the first switch only; a second one would record the skin's own style as the
        // plain look.
        if (!FPlainLook) {
            FPlainLook = TPlainLook{QApplication::style(), QApplication::palette()};
            // The application frees the style that it replaces, if it owns it.
            FPlainLook->Style->setParent(this);
        }
        QApplication::setStyle(new TSkinStyle(UserSkinPainter()));
        QApplication::setPalette(UserSkinPainter().Palette());
    } else if (FPlainLook) {
        QApplication::setStyle(FPlainLook->Style);
        QApplication::setPalette(FPlainLook->Palette);
        FPlainLook.reset();
    }
}

void TnvSkinManagerBase::SetIgnored(QWidget& control, bool ignored)
{
    TStyleMatch& match = Remember(control);
    if (std::exchange(match.IsIgnored, ignored) == ignored)
        return;
    // Copied now, because the setters below can run code that adds entries and so invalidates
    // `match`.
    const bool isSpecial = match.IsSpecial;
    if (ignored) {
        // Without a saved look the skin is off, and the current look is the plain one.
        const TPlainLook look = FPlainLook.value_or(TPlainLook{QApplication::style(), QApplication::palette()});
        control.setStyle(look.Style);
        // Every role has to count as set, or the skin's palette would show through.
        QPalette palette = look.Palette;
        palette.setResolveMask(~QPalette::ResolveMask());
        control.setPalette(palette);
    } else {
        control.setStyle(nullptr);
        control.setPalette({});
    }
    Restyle(control);
    // Restyle tells the registered controls only, but one that was let back in must not keep the excluded look.
    auto* special = dynamic_cast<InvSkinSupport*>(&control);
    if (special && !ignored && !isSpecial && !IsLoading(control))
        special->SetSkinInfo(ReadSkinInfo(&control));
}

void TnvSkinManagerBase::Restyle(QObject& control)
{
    const TStyleMatch match = FControls.value(&control);
    auto* styled = dynamic_cast<TStyledControl*>(&control);
    // A control gives up its own controller while the skin is on and gets it back afterwards.
    if (styled && match.Controller)
        styled->SetStyleController(FEnabled ? nullptr : match.Controller.data());

    auto* scrollBox = qobject_cast<QWidget*>(&control);
    if (scrollBox && match.Color) {
        QPalette palette = scrollBox->palette();
        palette.setColor(QPalette::Window, FEnabled ? UserSkinPainter().DefaultContentColor() : *match.Color);
        scrollBox->setPalette(palette);
    }

    auto* special = dynamic_cast<InvSkinSupport*>(&control);
    if (special && (match.IsSpecial || match.IsIgnored) && !IsLoading(control))
        special->SetSkinInfo(ReadSkinInfo(&control));
}

void TnvSkinManagerBase::RestyleAll()
{
    // A control may create or destroy others while it restyles itself.
    QList<QPointer<QObject>> controls;
    for (auto entry = FControls.keyBegin(); entry != FControls.keyEnd(); ++entry)
        controls << const_cast<QObject*>(*entry);

    // One control's exception must not keep the rest from being restyled; only the last message is
    // kept.
    for (const QPointer<QObject>& control : std::as_const(controls)) {
        try {
            if (control)
                Restyle(*control);
        } catch (...) {
            FLastErrorText = ExceptionText(std::current_exception());
        }
    }
}

} // namespace korvale
