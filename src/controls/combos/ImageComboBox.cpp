#include "controls/combos/ImageComboBox.h"

#include <QPainter>
#include <QStyleOptionViewItem>

namespace korvale {

namespace {

constexpr int ImageIndent = 2;

} // namespace

TnvcxImageComboBoxProperties::TnvcxImageComboBoxProperties()
{
    DropDownListStyle = TDropDownListStyle::lsFixedList;
    AutoSelect = false;
}

TCustomEdit* TnvcxImageComboBoxProperties::CreateEditor(QWidget* parent)
{
    return new TnvcxImageComboBox(Shared(this), parent);
}

void TnvcxImageComboBoxProperties::Assign(const TEditProperties& source)
{
    using T = TnvcxImageComboBoxProperties;
    TListEditProperties::Assign(source);
    CopyFrom(source, &T::Items, &T::Images, &T::LargeImages, &T::ClearValue);
}

QIcon TnvcxImageComboBoxProperties::ItemImage(int index, bool inList) const
{
    const TImageList* images = inList && LargeImages ? LargeImages : *Images;
    return images ? images->Image(Items->value(index).ImageIndex) : QIcon();
}

QSize TnvcxImageComboBoxProperties::ListImageSize() const
{
    const TImageList* images = LargeImages ? LargeImages : *Images;
    return images ? images->ImageSize : TListEditProperties::ListImageSize();
}

void TnvcxImageComboBoxProperties::PrepareCell(QStyleOptionViewItem& cell, const QVariant& value) const
{
    TListEditProperties::PrepareCell(cell, value);
    if (const TImageList* images = *Images) {
        cell.features |= QStyleOptionViewItem::HasDecoration;
        cell.icon = ItemImage(IndexOfValue(value), false);
        cell.decorationSize = images->ImageSize;
    }
}

TImageComboBox::TImageComboBox(QWidget* parent)
    : TImageComboBox(std::make_shared<TnvcxImageComboBoxProperties>(), parent)
{
}

TImageComboBox::TImageComboBox(std::shared_ptr<TnvcxImageComboBoxProperties> properties, QWidget* parent)
    : TListEdit(std::move(properties), parent)
{
}

QSize TImageComboBox::ImageSize() const
{
    const TImageList* images = *Properties().Images;
    return images ? images->ImageSize : QSize(0, 0);
}

void TImageComboBox::ShowEditValue()
{
    InnerEdit().setTextMargins(ImageSize().isEmpty() ? 0 : ImageSize().width() + 2 * ImageIndent, 0, 0, 0);
    TListEdit::ShowEditValue();
    update();
}

void TImageComboBox::paintEvent(QPaintEvent* event)
{
    TListEdit::paintEvent(event);
    QPainter painter(this);
    const QRect place(InnerRect().topLeft() + QPoint(ImageIndent, 0), QSize(ImageSize().width(), InnerRect().height()));
    const QIcon image = Properties().ItemImage(ItemIndex(), false);
    image.paint(&painter, place, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

} // namespace korvale
