#include "controls/pages/DragLinkPGCTabs.h"

#include "controls/pages/PageControl.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>

namespace korvale {

namespace {

struct TLinks {
    QList<QPointer<TnvcxPageControl>> PageControls;
    bool IsDragging = false;
    bool ShowTabs = false;
};

TLinks& Links()
{
    static TLinks links;
    links.PageControls.removeAll(nullptr);
    return links;
}

void ApplyShow(bool show)
{
    for (const auto pageControls = Links().PageControls; TnvcxPageControl * pages : pageControls)
        pages->SetHideTabs(!show && pages->count() == 1);
}

/// The innermost linked page control at that point of the screen.
TnvcxPageControl* LinkedAt(const QPoint& globalPoint)
{
    for (QWidget* control = QApplication::widgetAt(globalPoint); control; control = control->parentWidget()) {
        auto* pages = qobject_cast<TnvcxPageControl*>(control);
        if (pages && Links().PageControls.contains(pages))
            return pages;
    }
    return nullptr;
}

/// Follows the mouse on the tabs of the page control that owns it.
class TTabDrag : public QObject {
public:
    explicit TTabDrag(TnvcxPageControl& pages)
        : QObject(&pages)
        , FPages(pages)
    {
        pages.tabBar()->installEventFilter(this);
    }

    ~TTabDrag() override
    {
        if (FIsDragging)
            Links().IsDragging = false;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
        bool isTaken = false;
        if (mouse)
            Guarded([&] { isTaken = Follow(*mouse); });
        return isTaken;
    }

private:
    bool Follow(const QMouseEvent& mouse)
    {
        const QPoint point = mouse.position().toPoint();
        const bool wasDragging = FIsDragging;
        if (mouse.type() == QEvent::MouseButtonPress && mouse.buttons() == Qt::LeftButton) {
            FPress = FPages.tabBar()->tabAt(point) >= 0 ? std::optional(point) : std::nullopt;
        } else if (mouse.type() == QEvent::MouseButtonRelease && mouse.button() == Qt::LeftButton) {
            FPress.reset();
            if (FIsDragging)
                Drop(LinkedAt(mouse.globalPosition().toPoint()));
        } else if (FPress && (point - *FPress).manhattanLength() >= QApplication::startDragDistance()) {
            FPress.reset();
            SetDragging(true);
        }
        return wasDragging;
    }

    void Drop(TnvcxPageControl* target)
    {
        TnvcxTabSheet* page = FPages.ActivePage();
        if (page && target && target != &FPages && !page->isAncestorOf(target)) {
            page->SetPageControl(target);
            target->SetActivePage(page);
        }
        SetDragging(false);
    }

    void SetDragging(bool isDragging)
    {
        FIsDragging = Links().IsDragging = isDragging;
        if (isDragging)
            FPages.tabBar()->setCursor(Qt::DragMoveCursor);
        else
            FPages.tabBar()->unsetCursor();
        ApplyShow(isDragging);
    }

    TnvcxPageControl& FPages;
    std::optional<QPoint> FPress;
    bool FIsDragging = false;
};

} // namespace

void TDragLinkPGCTabs::LinkPageControl(TnvcxPageControl& pages)
{
    if (Links().PageControls.contains(&pages))
        return;
    Links().PageControls.append(&pages);
    new TTabDrag(pages);
}

void TDragLinkPGCTabs::LinkPageControls(const QList<TnvcxPageControl*>& pageControls)
{
    for (TnvcxPageControl* pages : pageControls) {
        if (pages)
            LinkPageControl(*pages);
    }
}

void TDragLinkPGCTabs::ShowHideTabsLinks(bool show)
{
    if (!IsDragging())
        ApplyShow(show);
    Links().ShowTabs = show;
}

bool TDragLinkPGCTabs::ShowsTabs()
{
    return Links().ShowTabs;
}

bool TDragLinkPGCTabs::IsDragging()
{
    return Links().IsDragging;
}

} // namespace korvale
