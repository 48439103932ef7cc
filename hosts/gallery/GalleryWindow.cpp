/*
 * Lays out a banner over a list of pages and a stack that shows the chosen one. A choice in the
 * list and a call from outside both go through ShowPage, which builds a page once, keeps it in
 * FPages and brings list, title and stack into line. The check box only asks for a skin change.
 * The banner's colours and the box's state are set in SetSkinInfo, from the skin that is really
 * active.
 */
#include "gallery/GalleryWindow.h"

#include "controls/ribbon/RibbonSkin.h"
#include "controls/skin/SkinDefaults.h"
#include "controls/skin/SkinPainter.h"
#include "gallery/Host.h"
#include "gallery/Pages.h"
#include "platform/Literals.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QStyledItemDelegate>

namespace korvale::gallery {

namespace {

class TPageListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {160, 30}; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool isChosen = option.state.testFlag(QStyle::State_Selected);
        if (isChosen) {
            // The colour is taken from the active group, so the chosen page looks the same when
            // the window loses the focus.
            const QColor accent = option.palette.color(QPalette::Active, QPalette::Highlight);
            painter->fillRect(option.rect, MixColors(accent, option.palette.color(QPalette::Base), 16));
            painter->fillRect(QRect(option.rect.topLeft(), QSize(3, option.rect.height())), accent);
        }
        QFont font = option.font;
        font.setBold(isChosen);
        painter->setFont(font);
        painter->setPen(option.palette.color(QPalette::Text));
        // The text starts 16 pixels in, clear of the 3 pixel bar that marks the chosen row.
        painter->drawText(option.rect.adjusted(16, 0, 0, 0), Qt::AlignVCenter, index.data().toString());
    }
};

} // namespace

TGalleryWindow::TGalleryWindow()
    : FStack(new QStackedWidget)
{
    setWindowFlags(Qt::Window);
    setWindowTitle(u"Korvale – galerija"_s);
    resize(1000, 660);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    grid->addWidget(CreateBanner(), 0, 0, 1, 2);
    grid->addWidget(CreatePageList(), 1, 0);
    grid->addWidget(FStack, 1, 1);
    grid->setRowStretch(1, 1);
}

QWidget* TGalleryWindow::CreateBanner()
{
    FTitle = new QLabel;
    SkinDefaults().ConfigureControl(FTitle, TnvSkinFontGroup::sfgHeader);
    auto* product = new QLabel(u"Korvale"_s);
    product->setFont(FTitle->font());
    product->setFixedWidth(178);

    FSkinSwitch = new QCheckBox(u"Preobleka"_s);
    FSkinSwitch->setFocusPolicy(Qt::NoFocus);
    // The signal is clicked and not toggled, because SetSkinInfo sets the box by code, which must
    // not switch the skin again. The queued connection lets the box finish handling the click
    // before the skin changes beneath it.
    connect(FSkinSwitch, &QCheckBox::clicked, this, GuardedSlot<bool>(SwitchSkin), Qt::QueuedConnection);

    FBanner = new QWidget;
    FBanner->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(FBanner);
    row->setContentsMargins(16, 10, 20, 10);
    row->addWidget(product);
    row->addWidget(FTitle, 1);
    row->addWidget(FSkinSwitch);
    return FBanner;
}

QWidget* TGalleryWindow::CreatePageList()
{
    FPageList = new QListWidget;
    FPageList->setFixedWidth(180);
    FPageList->setFrameShape(QFrame::NoFrame);
    FPageList->setItemDelegate(new TPageListDelegate(FPageList));
    FPageList->setFont(SkinDefaults().Font(TnvSkinFontGroup::sfgCaptionMain));
    for (const TPageEntry& entry : Pages())
        FPageList->addItem(entry.Title.toString());
    // Connected after the list is filled, so filling it cannot build a page.
    connect(FPageList, &QListWidget::currentRowChanged, this, GuardedSlot<int>([this](int row) { ShowPage(row); }));
    return FPageList;
}

// The index must be a valid position in Pages(), as it is not checked here. The page enters FPages
// before it is built, so a nested call for the same index finds it and does not build a second
// one.
TGalleryPage& TGalleryWindow::ShowPage(int index)
{
    const TPageEntry& entry = Pages()[size_t(index)];
    if (!FPages.contains(index)) {
        auto* page = new TGalleryPage;
        FPages.insert(index, page);
        FStack->addWidget(page);
        entry.Build(*page);
        FinishLoading(*page);
    }
    // Without the blocker, setCurrentRow would emit currentRowChanged and call ShowPage again from
    // within itself.
    const QSignalBlocker quiet(FPageList);
    FPageList->setCurrentRow(index);
    FTitle->setText(entry.Title.toString());
    FStack->setCurrentWidget(FPages[index]);
    return *FPages[index];
}

// Without an active skin the banner takes the ribbon's caption background and white text, and the
// box is cleared.
void TGalleryWindow::SetSkinInfo(const TnvSkinInfo& skinInfo)
{
    const TSkinPainter* skin = skinInfo.ActivePainter();
    QPalette banner;
    banner.setColor(
        QPalette::Window, skin ? skin->Skin().Caption : ToQColor(RibbonSkin().GetPartColor(rspCaptionBackground)));
    banner.setColor(QPalette::WindowText, skin ? skin->Skin().CaptionText : Qt::white);
    FBanner->setPalette(banner);
    FSkinSwitch->setChecked(skin != nullptr);
}

} // namespace korvale::gallery
