/*
 * Builds a page from the top down in one column, FColumn, under which a spacer takes the height
 * left over. Sections go into the column in the order of the calls, and dialog buttons share a row
 * until the next section begins. Each dialog's scene is also kept in FScenes, so that it can be
 * opened without its button.
 */
#include "gallery/GalleryPage.h"

#include "controls/labels/Label.h"

#include <QPushButton>

namespace korvale::gallery {

TGalleryPage::TGalleryPage()
    : FColumn(new QVBoxLayout)
{
    FColumn->setSpacing(8);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(20, 4, 20, 16);
    page->addLayout(FColumn);
    page->addStretch();
}

QWidget& TGalleryPage::AddSection(const QString& heading, bool stretches)
{
    auto* title = new TnvcxLabel(heading);
    SkinDefaults().ConfigureControl(title, TnvSkinFontGroup::sfgCaptionMain);
    auto* rule = new QFrame;
    rule->setFrameStyle(QFrame::HLine | QFrame::Plain);
    rule->setForegroundRole(QPalette::Mid);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(title);
    titleRow->addWidget(rule, 1);

    auto* section = new QWidget;
    FColumn->addSpacing(6);
    FColumn->addLayout(titleRow);
    FColumn->addWidget(section, stretches ? 1 : 0);
    // The page's spacer has stretch factor 0, so a factor of 1 hands all spare height to FColumn,
    // which passes it on to the stretching section.
    if (stretches)
        static_cast<QVBoxLayout*>(layout())->setStretchFactor(FColumn, 1);
    // Makes the next AddDialog start a new row beneath this section.
    FButtonRow = nullptr;
    return *section;
}

QVBoxLayout& TGalleryPage::AddForm(const QString& heading, bool stretches)
{
    constexpr int labelRoom = 90;
    auto* column = new QVBoxLayout(&AddSection(heading, stretches));
    column->setContentsMargins(labelRoom, 0, 0, 0);
    return *column;
}

void TGalleryPage::AddDialog(const QString& caption, const TScene& scene)
{
    if (!FButtonRow) {
        FButtonRow = new QHBoxLayout;
        FButtonRow->addStretch();
        FColumn->addLayout(FButtonRow);
    }
    auto* button = new QPushButton(caption);
    button->setAutoDefault(false);
    button->setMinimumSize(button->sizeHint().width() + 16, 26);
    connect(button, &QPushButton::clicked, this, GuardedSlot(scene.Open));
    // The row ends in a stretch, so count() - 1 is the place just before it: 0 for the first
    // button, 1 for the second.
    FButtonRow->insertWidget(FButtonRow->count() - 1, button);
    FScenes << scene;
}

} // namespace korvale::gallery
