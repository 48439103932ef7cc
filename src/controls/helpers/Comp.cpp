/*
 * Answers questions about components and their owners, and changes the position, frame or name of
 * a control. The functions keep no state between calls; only a drag outlives its call, as a
 * TMouseFollower that watches the application's mouse events until no button is held and then
 * deletes itself.
 */
#include "controls/helpers/Comp.h"

#include "common/classes/Component.h"
#include "common/lib/Lib.h"
#include "controls/helpers/ParentForms.h"
#include "platform/Exception.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyle>
#include <QWindow>

namespace korvale {

namespace {

/// Moves the control, which owns it, with the mouse for the rest of one press.
class TMouseFollower : public QObject {
public:
    TMouseFollower(QWidget& control, const QPoint& globalPoint, std::function<void()> onDropped)
        : QObject(&control)
        , FControl(control)
        , FOffset(control.pos() - globalPoint)
        , FOnDropped(std::move(onDropped))
    {
        // Filters the whole application, since the events may go to some other widget than the
        // control.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        // Tests the buttons and not the event type: releasing one of two held buttons goes on
        // dragging, and a move without buttons ends it.
        if (mouse.buttons() == Qt::NoButton)
            Drop();
        else
            FControl.move(mouse.globalPosition().toPoint() + FOffset);
        return false;
    }

private:
    void Drop()
    {
        qApp->removeEventFilter(this);
        // The object is still inside its own eventFilter, so it must not be deleted at once.
        deleteLater();
        // The callback is moved to a local variable, so it survives its own call even if it
        // destroys the control and this object with it.
        if (const auto onDropped = std::move(FOnDropped))
            Guarded(onDropped);
    }

    QWidget& FControl;
    QPoint FOffset;
    std::function<void()> FOnDropped;
};

} // namespace

TnvComp& TnvLib::Comp()
{
    return FCmp.Get();
}

bool TnvComp::CanAccess(const QObject* component)
{
    return component && !IsLoading(*component) && !IsDestroying(*component);
}

TForm* TnvComp::OwnerForm(QObject* component, bool acceptSelfOwner)
{
    return GetOwnerForm(component, acceptSelfOwner);
}

QString TnvComp::ParentPath(const QWidget& control, QChar pathDelimiter)
{
    QString path = control.objectName();
    // Works outwards from the control, putting each further parent's name in front.
    for (const QWidget* parent = GetParentOrGridSite(&control); parent; parent = GetParentOrGridSite(parent)) {
        // Qt names the parts that it puts between a container and its contents.
        if (!parent->objectName().startsWith(u"qt_"))
            path = TnvStr::AddToText(parent->objectName(), path, pathDelimiter, true);
    }
    return path;
}

void TnvComp::DragControlWithMouse(QWidget& control, const QPoint& globalPoint, std::function<void()> onDropped)
{
    new TMouseFollower(control, globalPoint, std::move(onDropped));
}

void TnvComp::FormTitleBarHide(QWidget& form)
{
    const Qt::WindowFlags flags = form.windowFlags();
    if (!form.isWindow() || flags.testFlag(Qt::FramelessWindowHint) || !flags.testFlag(Qt::WindowTitleHint))
        return;
    if (form.windowType() == Qt::Tool) {
        form.resize(form.width(), form.height() - form.style()->pixelMetric(QStyle::PM_TitleBarHeight));
        return;
    }
    const Qt::WindowFlags titleParts = Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
        | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint;
    // setWindowFlags would hide the form, and so end a modal one.
    form.overrideWindowFlags((flags & ~titleParts) | Qt::CustomizeWindowHint);
    // Overriding the flags changes only what the widget has stored, so an existing native window
    // is told separately. Without one, the flags apply when it is created.
    if (QWindow* window = form.windowHandle())
        window->setFlags(form.windowFlags());
}

QString TnvComp::ValidateName(const QString& name, QChar replacement)
{
    if (name.isEmpty())
        Abort();
    QString valid = name;
    for (qsizetype index = 0; index < name.size(); ++index) {
        const QChar character = name[index];
        const bool fits = character == u'_' || character.isLetter() || (index > 0 && character.isDigit());
        // The ASCII test is needed because isLetter also accepts letters such as č. With an
        // underscore as replacement, "1. člen" becomes "____len"; the length stays the same.
        if (!fits || character.unicode() > 0x7F)
            valid[index] = replacement;
    }
    return valid;
}

} // namespace korvale
