#pragma once

// The gallery's main window: the list of pages, the chosen page, and the skin switch.

#include "controls/base/BaseForm.h"
#include "gallery/GalleryPage.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QStackedWidget;

namespace korvale::gallery {

class TGalleryWindow : public TnvBaseFormSkinned {
public:
    TGalleryWindow();

    /// Brings a page of Pages() to the front. A page is built when it is first wanted.
    TGalleryPage& ShowPage(int index);

    void SetSkinInfo(const TnvSkinInfo& skinInfo) override;

private:
    QWidget* CreateBanner();
    QWidget* CreatePageList();

    QWidget* FBanner = nullptr;
    QLabel* FTitle = nullptr;
    QCheckBox* FSkinSwitch = nullptr;
    QListWidget* FPageList = nullptr;
    QStackedWidget* FStack = nullptr;
    QHash<int, TGalleryPage*> FPages;
};

} // namespace korvale::gallery
