#pragma once

// Lets the user drag a page by its tab from one linked page control to another. A linked page control with a single
// page hides its tabs, except during a drag.

#include <QList>

namespace korvale {

class TnvcxPageControl;

class TDragLinkPGCTabs {
public:
    static void LinkPageControl(TnvcxPageControl& pages);
    static void LinkPageControls(const QList<TnvcxPageControl*>& pageControls);

    /// Shows all tabs, or hides those that stand alone. During a drag the wish is only noted.
    static void ShowHideTabsLinks(bool show);
    static bool ShowsTabs();
    static bool IsDragging();
};

} // namespace korvale
