#pragma once

// Pages under a row of tabs. It adds to Qt's tab widget the framework's two looks, a minimize button, a menu for the
// active tab, and closing that its user can take over.

#include "controls/base/ControlTypes.h"
#include "controls/pages/TabSheet.h"

#include <QMenu>
#include <QPointer>
#include <QTabWidget>

#include <memory>

namespace korvale {

class TTabRow;

struct TnvcxPageControlProperties {
    /// Called in place of removing and freeing the page.
    std::function<void(int tabIndex)> OnCloseOverride;

    bool HotTrack = false;
    bool Gradient = true;
};

class TnvcxPageControl : public TGuarded<QTabWidget>, public InvSkinSupport, public TComponentFlags {
    Q_OBJECT

public:
    explicit TnvcxPageControl(QWidget* parent = nullptr);
    ~TnvcxPageControl() override;

    TnvcxPageControlProperties& Properties() { return FProperties; }

    /// Adds a sheet that the page control owns.
    TnvcxTabSheet& AddPage(const QString& caption);

    TnvcxTabSheet* Page(int index) const { return qobject_cast<TnvcxTabSheet*>(widget(index)); }
    TnvcxTabSheet* ActivePage() const { return Page(currentIndex()); }
    void SetActivePage(TnvcxTabSheet* page) { setCurrentIndex(indexOf(page)); }

    /// What a tab's close button and the middle mouse button do.
    void CloseTab(int index);

    bool HideTabs() const { return FHideTabs; }
    void SetHideTabs(bool hide);
    bool ShowCloseButtons() const { return FShowCloseButtons; }
    void SetShowCloseButtons(bool show);
    bool ShowMinimizeButton() const { return !FMinimizeButton->isHidden(); }
    void SetShowMinimizeButton(bool show);

    /// Only the button changes; what minimizing means is up to OnMinimizeButtonClick, which every call runs.
    bool Minimized() const { return FMinimized; }
    void SetMinimized(bool minimized);
    void Minimize() { SetMinimized(true); }
    void Maximize() { SetMinimized(false); }

    /// 15 without a skin, 16 with one.
    int Style() const { return FPainter->StyleNumber(); }
    const TTabPainter& Painter() const { return *FPainter; }
    void SetSkinInfo(const TnvSkinInfo& skinInfo) override;

    std::function<void()> OnMinimizeButtonClick;
    QPointer<QMenu> TabsPopupMenu;
    bool CloseTabWithMiddleButton = false;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void LookChanged();

    TnvcxPageControlProperties FProperties;
    std::unique_ptr<TTabPainter> FPainter = std::make_unique<TnvcxPCPainter>();
    TTabRow* FTabRow;
    QWidget* FRowIndent;
    QWidget* FMinimizeButton;
    bool FHideTabs = false;
    bool FShowCloseButtons = false;
    bool FMinimized = false;
};

} // namespace korvale
