// Showing, activating, hiding and closing; the caption bar; the keys.

#include "forms/form/MainModalForm.h"

#include "common/settings/SettingsFunct.h"
#include "controls/base/MainForm.h"
#include "controls/base/Painting.h"
#include "controls/helpers/ParentForms.h"
#include "controls/skin/SkinFormController.h"
#include "controls/skin/SkinManager.h"
#include "forms/form/CaptionBar.h"
#include "forms/form/FocusOrder.h"
#include "forms/form/FormCommands.h"
#include "forms/form/NavigationLog.h"
#include "forms/host/FormsHost.h"
#include "forms/lib/SVComp.h"
#include "forms/organiser/FactoriesComponentList.h"
#include "forms/resize/ResizeControl.h"
#include "forms/timing/DatabaseLogger.h"
#include "forms/timing/MeasureTime.h"
#include "platform/Exception.h"

#include <QScopedValueRollback>
#include <QWindow>

namespace korvale {

using enum TParamTyp;
using enum TMeasureTimeBase::TMeasureTimeAddId;

void TMainModalForm::setVisible(bool visible)
{
    const QPointer<TMainModalForm> self = this;
    // Creation is completed before the first showing. If that fails, or the form is freed
    // meanwhile, it stays hidden.
    if (visible && !FIsMoving && (!Guarded([this] { FinishCreation(); }) || !self || IsDestroying()))
        return;
    // Calls that Qt makes during a move, and those that change nothing, go to the base alone. Only
    // a real change runs Show or Hide with their events.
    if (FIsMoving || visible == FIsVisible)
        QDialog::setVisible(visible); // NOLINT(bugprone-parent-virtual-call): as in ShowWidget
    else
        Guarded([&] { visible ? Show() : Hide(); });
}

void TMainModalForm::Show()
{
    const QPointer<TMainModalForm> self = this;
    // The size that the controls were laid out for, before a tab imposes its own.
    FResizeAspect->StoreAspects(false);
    VisibleChanging();
    // Set before DoShow, so that a hide() in OnShow counts as a change and clears it again. The
    // test below then gives up the showing, except for a modal form.
    FIsVisible = true;
    Guarded([this] { DoShow(); });
    // A modal loop needs its window, whatever OnShow did.
    if (!self || !(FIsVisible || FIsModal))
        return;
    FIsVisible = true;
    if (isWindow())
        PrepareWindow();
    ShowWidget(true);
    if (!self)
        return;
    UpdateSkinController();
    AnnounceShown();
}

void TMainModalForm::Hide()
{
    const QPointer<TMainModalForm> self = this;
    VisibleChanging();
    // Cleared before DoHide for the same reason as in Show: if a handler shows the form again, the
    // flag is true afterwards and the widget stays.
    FIsVisible = false;
    Guarded([this] { DoHide(); });
    if (self && !FIsVisible)
        ShowWidget(false);
}

void TMainModalForm::VisibleChanging()
{
    if (TFactoriesComponentList* list = FormsList())
        list->VisibleChanging(*this);
}

void TMainModalForm::DoShow()
{
    TMeasureTime::Add(this, u"Prikaz (%1)"_s.arg(Caption()), mtiFormShow, true);
    if (TDatabaseLogger* logger = DatabaseLogger())
        logger->LogFormButtons(*this);
    // The exchange returns the old value, so the skin is applied to the controls at the first
    // showing only.
    if (!std::exchange(FIsShown, true))
        TnvSkinManager::DefaultSkinAdjustAllComponents(this);
    const QPointer<TMainModalForm> self = this;
    TForm::DoShow();
    // OnShow may have changed the layout without any resize event.
    if (self)
        Resize();
}

void TMainModalForm::PrepareWindow()
{
    QWidget* main = FormsHost()->MainForm();
    if (!main || main == this)
        return;
    // Qt sets WA_Moved once a position was chosen, and that position is kept. Otherwise the form
    // is centred on the main form: with that centre at (800, 500), a form of 400 x 300 goes to
    // (601, 351).
    if (!testAttribute(Qt::WA_Moved))
        move(main->mapToGlobal(main->rect().center()) - rect().center());
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        // It is to stay above this program's window, not above those of all others.
        const QScopedValueRollback moving(FIsMoving, true);
        // Both calls make Qt hide the form, hence FIsMoving. The flags are read after the change,
        // and still make it a window, now one owned by the main form.
        setWindowFlag(Qt::WindowStaysOnTopHint, false);
        setParent(main, windowFlags());
    }
}

void TMainModalForm::AnnounceShown()
{
    TFactoriesComponentList* list = FormsList();
    if (!FIsVisible || (list && list->Working()))
        return;
    // Tests again, since a queued call may come when the form is already hidden. Qt drops the call
    // if the form is deleted first.
    const auto tell = [this] {
        if (FIsVisible && FormsList())
            FormsList()->Showing(*this);
    };
    if (Parent())
        QMetaObject::invokeMethod(this, GuardedSlot(tell), Qt::QueuedConnection);
    else
        tell();
    // The first control gets the focus only if nothing was chosen for activation and no control is
    // active yet.
    if (!FFocusOnActivate && !ActiveControlOf(*this))
        SelectNextControl(*this, nullptr, true);
}

void TMainModalForm::DoHide()
{
    if (TFactoriesComponentList* list = FormsList())
        list->Hiding(*this);
}

int TMainModalForm::exec()
{
    // A second modal loop on the same form is refused, and so is one on a form that is closed or
    // freed.
    if (FIsModal || IsDestroying())
        throw EInvalidOperation(u"Cannot show %1 modally"_s.arg(objectName()));
    // A form already on screen is hidden first, so that the modal loop shows it anew with all the
    // events of a showing. A minimized one is restored.
    if (FIsVisible) {
        hide();
        Params().ForceVariable(epCreateVisible, false);
        FPlacement->SetWindowState(TWindowState::wsNormal);
    }
    Params().ForceVariable(epShowModal, true);
    // A modal form must be a window of its own, so it leaves its tab, container or sub-window.
    if (!isWindow())
        SetParent(nullptr);
    if (TFactoriesComponentList* list = FormsList())
        list->ShowingModal(*this);

    const QPointer<TMainModalForm> self = this;
    FIsModal = true;
    const int result = TForm::exec();
    if (self) {
        FIsModal = false;
        // DoClose only hides a modal form and leaves the freeing to this line. deleteLater lets
        // the caller read the form until the event loop runs again.
        if (FIsReleased)
            deleteLater();
    }
    return result;
}

void TMainModalForm::DoClose(TCloseAction& action)
{
    using enum TCloseAction;
    const QPointer<TMainModalForm> self = this;
    // The default, which OnClose may replace through the base's DoClose.
    action = caFree;
    if (Navigator())
        FNavigationLog->Record();
    TForm::DoClose(action);
    // A modal form without a result stays open, whatever OnClose chose.
    if (!self || (IsShownModally() && ModalResult() == mrNone))
        action = caNone;
    // Minimizing is done here, and then counts as not closing, so the organiser hears of no
    // closure.
    if (action == caMinimize && !IsShownModally()) {
        FPlacement->SetWindowState(TWindowState::wsMinimized);
        action = caNone;
    }
    if (action == caNone)
        return;

    // Once released, a form stays so, even if a later close chooses another action.
    FIsReleased = FIsReleased || action == caFree;
    // The organiser gets the real action. For a modal form with caFree it hears caFree, while the
    // caller of DoClose gets caHide.
    if (TFactoriesComponentList* list = FormsList())
        list->Closure(*this, action);
    // Whoever waits for a modal form may still want to read it.
    if (FIsModal)
        action = caHide;
}

void TMainModalForm::Activate()
{
    const QPointer<TMainModalForm> self = this;
    const auto isOpen = [&] { return self && FIsVisible; };
    if (!isOpen())
        return;
    TMeasureTime::Add(this, u"Aktiviranje"_s, mtiFormActivate, true);
    if (FormsList())
        FormsList()->BeforeActivate(*this);
    // BeforeActivate may have hidden or freed the form.
    if (!isOpen())
        return;
    TForm::Activate();
    if (FormsList())
        FormsList()->Activation(*this);
    // A control that cannot take the focus is forgotten, so the next activation does not try it
    // again.
    if (FFocusOnActivate && !TnvSVComp::Focus(FFocusOnActivate, true))
        FFocusOnActivate = nullptr;
    if (isOpen())
        AfterActivate();
    // Reached even when AfterActivate was skipped, so that the measurement begun above is ended.
    TMeasureTime::Finish(self);
    TMeasureTime::EndGUID(self);
}

void TMainModalForm::Deactivate()
{
    if (TFactoriesComponentList* list = FormsList())
        list->Deactivation(*this);
    TForm::Deactivate();
}

void TMainModalForm::SetFocusOnActivate(QWidget* control)
{
    // Null is let through, which clears the choice.
    if (!control || FindParentForm(control) == this)
        FFocusOnActivate = control;
}

void TMainModalForm::SetFocus()
{
    if (QWidget* control = ActiveControlOf(*this))
        control->setFocus();
    else if (!SelectNextControl(*this, nullptr, true))
        setFocus();
}

bool TMainModalForm::focusNextPrevChild(bool next)
{
    // Qt would go on into the neighbouring forms of the workspace.
    const bool keepsFocus = FIsVisible && !FIsMoving && !FindParentForm(this) && !isWindow();
    // Falls back to Qt's order when the form is a window, lies in another form, or has no control
    // to go to.
    return (keepsFocus && SelectNextControl(*this, focusWidget(), next)) || TForm::focusNextPrevChild(next);
}

bool TMainModalForm::KeyDown(const QKeyEvent& key)
{
    const QPointer<TMainModalForm> self = this;
    // A shortcut may free the form. The key then counts as handled, as nothing of the form may be
    // touched any more.
    if (alCommon->ExecuteShortcut(key) || !self)
        return true;
    // The result is not needed: the control still receives Enter, and the focus moves on
    // afterwards.
    NavigateWithEnter2(key.key(), key.modifiers(), GetSettingsFunct().KeyEnterEqualsTab(), DropDownNextField);
    return false;
}

void TMainModalForm::keyPressEvent(QKeyEvent* event)
{
    const bool isTab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    QWidget* main = MainForm();
    // Ctrl+Tab in a separate window is first offered to the main form. The main form itself is
    // excluded, or it would send the key to itself without end.
    if (isTab && event->modifiers().testFlag(Qt::ControlModifier) && isWindow() && !FIsModal && main && main != this) {
        // A copy is sent, so that the original event is unmarked if the main form declines it.
        QKeyEvent offer(event->type(), event->key(), event->modifiers());
        if (QCoreApplication::sendEvent(main, &offer) && offer.isAccepted())
            return;
    }
    TForm::keyPressEvent(event);
}

void TMainModalForm::contextMenuEvent(QContextMenuEvent* event)
{
    if (QMenu& menu = alCommon->Menu(u"pmPopupMenu"); !menu.isEmpty())
        menu.popup(event->globalPos());
}

void TMainModalForm::changeEvent(QEvent* event)
{
    // The title can change before the caption bar exists.
    if (event->type() == QEvent::WindowTitleChange && pCaption)
        UpdateCaption();
    TForm::changeEvent(event);
}

void TMainModalForm::UpdateCaption()
{
    // An unchanged text is not announced to the organiser.
    if (pCaption->lnvCaption->Caption() == Caption())
        return;
    pCaption->lnvCaption->SetCaption(Caption());
    TFactoriesComponentList::FormCaptionChanged(*this);
}

void TMainModalForm::LayoutCaption()
{
    pCaption->Arrange(contentsRect().width());
    // Runs after the ordinary arrangement and adjusts it. Switching touch mode off therefore needs
    // only Arrange.
    if (FIsTouchScreen)
        ApplyTouchScreenLayout();
}

void TMainModalForm::ApplyTouchScreenLayout()
{
    pCaption->ArrangeForTouch(contentsRect().width());
}

void TMainModalForm::SetIsTouchScreen(bool isTouchScreen)
{
    FIsTouchScreen = isTouchScreen;
    LayoutCaption();
}

void TMainModalForm::RepaintCaption(bool isActive)
{
    // Remembered so that UpdateSkinController can repaint without knowing whether the form is
    // active.
    FIsCaptionActive = isActive;
    const auto* controller = qobject_cast<TSkinFormController*>(FSkinController);
    pCaption->ShowActive(isActive, FSkinInfo.GetEnabled() && controller ? controller->Painter() : nullptr);
    update();
}

void TMainModalForm::SetSkinInfo(const TnvSkinInfo& skinInfo)
{
    FSkinInfo = skinInfo;
    UpdateSkinController();
}

void TMainModalForm::UpdateSkinController()
{
    // The controller is made once, and not before the form is visible; until then SetSkinInfo
    // merely stores the settings and Show calls this. If the skin is disabled later, the
    // controller remains but the caption gets no painter.
    if (FIsVisible && FSkinInfo.GetEnabled() && !FSkinController)
        FSkinController = TnvSkinManager::FormSkinControllerCreate(this);
    RepaintCaption(FIsCaptionActive);
}

void TMainModalForm::paintEvent(QPaintEvent*)
{
    // Only a form that can be resized has the border drawn.
    if (!FPlacement->Sizeable())
        return;
    const QColor color = ToQColor(pCaption->Color());
    QPainter painter(this);
    // Qt's darker(160) divides the brightness by 1.6, so a value of 200 becomes 125.
    DrawHairlineBox(painter, rect(), color.darker(160), color);
}

} // namespace korvale
