#include "controls/dialogs/form/MessageCaption.h"

#include "controls/buttons/Button.h"
#include "controls/dialogs/form/DialogGlyphs.h"
#include "controls/labels/Label.h"
#include "platform/Literals.h"
#include "platform/Owner.h"

#include <QMouseEvent>
#include <QWindow>

namespace korvale {

namespace {

constexpr int CloseButtonSide = 15;
constexpr int TitleLeft = 31;
constexpr int Gap = 8;

} // namespace

TMessageCaption::TMessageCaption(TForm& form)
    : TnvcxPanel(&form)
    , FTitle(new TnvcxLabel(form.windowTitle(), this))
    , FCloseButton(new TnvcxButton(this))
{
    SetOwner(FTitle, this);
    SetOwner(FCloseButton, this);
    SetPanelType(TnvcxPanelType::ptToolBar);
    SetColor(DefaultPanelColor(TnvcxPanelType::ptToolBar));
    SetBorders(AllBorders);
    BorderProperties.SetBordersState(TnvBordersState::brsNormal);

    const TDialogGlyphs glyphs(devicePixelRatioF());
    auto* icon = new QLabel(this);
    SetOwner(icon, this);
    icon->setPixmap(QPixmap::fromImage(glyphs.ProductIcon()));
    icon->move(3, 3);

    FTitle->SetAutoSize(false);
    FTitle->SetShowAccelChar(false);
    FTitle->SetTransparent(true);
    FTitle->SetFont(SkinDefaults().Font(TnvSkinFontGroup::sfgCaptionMain));
    connect(&form, &QWidget::windowTitleChanged, FTitle, &TnvcxLabel::SetCaption);

    FCloseButton->setObjectName(u"CloseButton"_s);
    FCloseButton->SetGlyph(glyphs.CloseCross());
    FCloseButton->ModalResult = mrCancel;
}

void TMessageCaption::resizeEvent(QResizeEvent*)
{
    FCloseButton->setGeometry(width() - Gap - CloseButtonSide, 7, CloseButtonSide, CloseButtonSide);
    FTitle->setGeometry(TitleLeft, 5, FCloseButton->x() - Gap - TitleLeft, Height - 10);
}

void TMessageCaption::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
}

} // namespace korvale
