#include "controls/editors/EditProperties.h"

#include "platform/Variant.h"

#include <QStyleOptionViewItem>

namespace korvale {

void TEditProperties::Assign(const TEditProperties& source)
{
    using T = TEditProperties;
    CopyFrom(source, &T::ReadOnly, &T::Alignment, &T::Buttons, &T::ClearKey, &T::ImmediatePost, &T::ValidateOnEnter,
        &T::BeepOnError, &T::OnChange, &T::OnEditValueChanged, &T::OnValidate, &T::OnButtonClick);
}

QString TEditProperties::DisplayText(const QVariant& value) const
{
    return TryVarToStr(value).value_or(QString());
}

void TEditProperties::PrepareCell(QStyleOptionViewItem& cell, const QVariant& value) const
{
    cell.features |= QStyleOptionViewItem::HasDisplay;
    cell.text = DisplayText(value);
    if (*Alignment != Qt::AlignLeft)
        cell.displayAlignment = *Alignment | Qt::AlignVCenter;
}

std::optional<QVariant> TEditProperties::CellInput(const QEvent&, const QVariant&) const
{
    return std::nullopt;
}

int TEditProperties::IndexOfButton(int tag) const
{
    const auto found = std::ranges::find(*Buttons, tag, &TEditButton::Tag);
    return found == Buttons->end() ? -1 : int(found - Buttons->begin());
}

void TEditProperties::AddButton(const TEditButton& button)
{
    Buttons = *Buttons + QList{button};
}

void TEditProperties::RemoveButtons(int tag)
{
    Buttons.Change([tag](auto& buttons) { buttons.removeIf([tag](const auto& button) { return button.Tag == tag; }); });
}

} // namespace korvale
