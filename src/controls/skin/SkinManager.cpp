/*
 * Fronts the one TnvSkinManagerBase, which holds the registered controls, the form controllers and
 * the current skin. Initialize either starts the load thread, whose end leads to ApplyNewSkin, or
 * switches skins off at once. The Add and Store calls record a control and bring it in line with
 * the present state. GetInstance creates the manager on first use, also after Release.
 */
#include "controls/skin/SkinManager.h"

#include "common/hooks/RedirectedFunctions.h"
#include "controls/base/Application.h"
#include "controls/base/Form.h"
#include "controls/skin/SkinLoadThread.h"
#include "controls/skin/SkinManagerBase.h"
#include "controls/skin/SkinPainter.h"
#include "platform/Literals.h"

#include <QScrollArea>

namespace korvale {

namespace {

QPointer<TnvSkinManagerBase>& Instance()
{
    // The application owns the manager, so the pointer has to turn null by itself when the manager
    // is destroyed with it.
    static QPointer<TnvSkinManagerBase> instance;
    return instance;
}

} // namespace

TnvSkinManagerBase& TnvSkinManager::GetInstance()
{
    if (!Instance())
        Instance() = new TnvSkinManagerBase(&EnsureApplication());
    return *Instance();
}

void TnvSkinManager::Release()
{
    // The look is reset first, while the manager still exists. Without a manager nothing is
    // created just to be released.
    if (Instance())
        Instance()->SetApplicationLook(false);
    delete Instance();
}

void TnvSkinManager::Initialize(std::shared_ptr<TnvThreadBase> newVersionThread, TnvSkinScheme skinScheme)
{
    SkinDefaults().Initialize(skinScheme);
    GlobalSkinInfo() = ReadSkinInfo(nullptr);
    if (SkinsEnabledInIni()) {
        // From here on the load thread has the duty of resuming newVersionThread; the path below
        // does it itself.
        TnvThreadBase::Create<TnvSkinLoadThread>(false, std::move(newVersionThread));
        return;
    }
    EnableSkins(false);
    if (newVersionThread)
        newVersionThread->Resume();
}

void TnvSkinManager::ApplyNewSkin(const QByteArray& stream, const QString& skinName)
{
    TnvSkinInfo& skinInfo = GetInstance().FSkinInfo;
    skinInfo.FName = u"UserSkin"_s;
    skinInfo.FPainterRef = &UserSkinPainter();
    // Name and painter are in place before the switch. Whether the stream loads decides between on
    // and off.
    EnableSkins(UserSkinPainter().Load(stream, skinName));
}

void TnvSkinManager::Refresh()
{
    if (GetInstance().Enabled()) {
        EnableSkins(false);
        EnableSkins(true);
    }
}

void TnvSkinManager::AddSpecialControl(QObject* control)
{
    // The cast finds the interface only once the constructor of the class that implements it is
    // running; before that the call does nothing.
    auto* special = dynamic_cast<InvSkinSupport*>(control);
    if (!special || IsLoading(*control))
        return;
    GetInstance().Remember(*control).IsSpecial = true;
    special->SetSkinInfo(ReadSkinInfo(control));
}

void TnvSkinManager::AddStyleController(QWidget* control, TEditStyleController* controller)
{
    auto* styled = dynamic_cast<TStyledControl*>(control);
    if (!styled)
        return;
    // The controller is recorded even while a skin is on, when the control itself is not given it
    // yet.
    GetInstance().Remember(*control).Controller = controller;
    if (!GetInstance().Enabled())
        styled->SetStyleController(controller);
}

void TnvSkinManager::StoreControls(QWidget* control)
{
    if (!control)
        return;
    // findChildren leaves out the control itself, hence the check below.
    QList<QScrollArea*> scrollBoxes = control->findChildren<QScrollArea*>();
    if (auto* scrollBox = qobject_cast<QScrollArea*>(control))
        scrollBoxes << scrollBox;

    TnvSkinManagerBase& manager = GetInstance();
    for (QScrollArea* scrollBox : std::as_const(scrollBoxes)) {
        std::optional<QColor>& color = manager.Remember(*scrollBox).Color;
        // Only the first call records a colour. A later one, made while a skin is on, would
        // otherwise store the skin's colour as the box's own.
        if (!color) {
            const QPalette inherited = manager.FPlainLook ? manager.FPlainLook->Palette : QApplication::palette();
            // Roles that the box's palette marks as set win; the others come from the plain look's
            // palette if there is one.
            color = scrollBox->palette().resolve(inherited).color(QPalette::Window);
        }
        manager.Restyle(*scrollBox);
    }
}

void TnvSkinManager::DisableSkin(QWidget* control)
{
    if (control)
        GetInstance().SetIgnored(*control, true);
}

void TnvSkinManager::DisableSkin(const QList<QWidget*>& controls)
{
    for (QWidget* control : controls)
        DisableSkin(control);
}

void TnvSkinManager::EnableSkin(QWidget* control)
{
    if (control)
        GetInstance().SetIgnored(*control, false);
}

bool TnvSkinManager::IsSkinDisabled(const QObject* control)
{
    // Looking up with value() adds no entry for an unknown control. Only the control's own flag
    // counts here, not its parents'.
    return GetInstance().FControls.value(control).IsIgnored;
}

TnvSkinInfo TnvSkinManager::ReadSkinInfo(const QObject* component)
{
    return GetInstance().ReadSkinInfo(component);
}

bool TnvSkinManager::UseColorScheme(const QObject* component)
{
    return !SkinsEnabledInIni() && ReadSkinInfo(component).FUseColorScheme;
}

TSkinFormController* TnvSkinManager::FormSkinControllerCreate(QWidget* form)
{
    if (!form || !form->window()->windowHandle())
        return nullptr;
    auto* controller = new TSkinFormController(form);
    // Entries that have turned null are dropped before the new one is added.
    GetInstance().FFormSkinControllers.removeAll(nullptr);
    GetInstance().FFormSkinControllers << controller;
    controller->Refresh();
    return controller;
}

bool TnvSkinManager::FormSkinControllerFind(QWidget* control, TSkinFormController*& controller)
{
    TnvSkinManagerBase& manager = GetInstance();
    const TForm* form = GetOwnerForm(control);
    // A control on no form gets the fallback; a form without a controller gives null and false. If
    // a form has several, the one added last is found.
    controller = form ? nullptr : &manager.FFallbackController;
    for (TSkinFormController* candidate : std::as_const(manager.FFormSkinControllers)) {
        if (candidate && candidate->Form() == form)
            controller = candidate;
    }
    return controller != nullptr;
}

void TnvSkinManager::FormSkinControllerRemove(TSkinFormController* controller)
{
    // This only takes the controller off the list; the object still belongs to its form.
    GetInstance().FFormSkinControllers.removeAll(controller);
}

void EnableSkins(bool enabled)
{
    TnvSkinManager::GetInstance().SetEnabled(enabled);
}

bool SkinsEnabledInIni()
{
    // Only the exact text "1" enables skins. The setting is read anew on each call.
    return GetRedirectedFunctions().RIniReadString(u"ProgramU"_s, u"cxSkinsEnabled"_s, u"0"_s) == u"1";
}

} // namespace korvale
