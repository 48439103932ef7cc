#include "controls/editors/InnerCheckBox.h"

#include "controls/base/Painting.h"
#include "controls/editors/CheckBox.h"
#include "controls/editors/CheckMark.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace korvale {

namespace {

constexpr int CaptionGap = 5;
constexpr QMargins FocusMargins(2, 1, 2, 1);

} // namespace

TInnerCheckBox::TInnerCheckBox(TnvcxCustomCheckBox& editor)
    : QCheckBox(&editor)
    , FEditor(editor)
{
}

void TInnerCheckBox::nextCheckState()
{
    Guarded([this] { FEditor.Toggle(); });
}

QSize TInnerCheckBox::MarkSize() const
{
    return TCheckMark(FEditor.Properties(), this).Size();
}

int TInnerCheckBox::CaptionLeft() const
{
    return MarkSize().width() + CaptionGap;
}

int TInnerCheckBox::CaptionFlags() const
{
    return Qt::AlignVCenter | Qt::TextShowMnemonic
        | (FEditor.Properties().MultiLine ? Qt::TextWordWrap : Qt::TextSingleLine);
}

QSize TInnerCheckBox::CaptionSize(int room) const
{
    return fontMetrics().boundingRect({0, 0, room, 0}, CaptionFlags(), text()).size();
}

QSize TInnerCheckBox::sizeHint() const
{
    if (text().isEmpty())
        return MarkSize();
    const int width = CaptionLeft() + CaptionSize(QWIDGETSIZE_MAX).width() + FocusMargins.right() + 1;
    return {width, heightForWidth(width)};
}

int TInnerCheckBox::heightForWidth(int width) const
{
    const QSize caption = CaptionSize(width - CaptionLeft() - FocusMargins.right());
    return std::max(MarkSize().height(), caption.grownBy(FocusMargins).height());
}

void TInnerCheckBox::paintEvent(QPaintEvent*)
{
    const TCheckMark mark(FEditor.Properties(), this);
    QPainter painter(this);
    QStyleOptionButton look;
    initStyleOption(&look);
    if (FEditor.IsInplace()) {
        look.rect = mark.PlaceInCell(rect());
    } else {
        PaintCaption(painter, look);
        const bool isCentred = text().isEmpty() && *FEditor.Properties().Alignment == Qt::AlignHCenter;
        look.rect = QStyle::alignedRect(
            layoutDirection(), (isCentred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, mark.Size(), rect());
    }
    mark.Draw(painter, look, checkState());
}

void TInnerCheckBox::PaintCaption(QPainter& painter, const QStyleOptionButton& look) const
{
    const QColor color = look.palette.color(QPalette::WindowText);
    const QRect room = rect().adjusted(CaptionLeft(), 0, -FocusMargins.right(), 0);
    QRect caption;
    painter.setPen(color);
    painter.drawText(QStyle::visualRect(layoutDirection(), rect(), room), CaptionFlags(), text(), &caption);
    if (!look.state.testFlags(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange))
        return;
    if (FEditor.Properties().FullFocusRect)
        DrawFocusRect(painter, rect(), color);
    else if (!text().isEmpty())
        DrawFocusRect(painter, (caption + FocusMargins) & rect(), color);
}

} // namespace korvale
