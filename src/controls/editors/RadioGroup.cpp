#include "controls/editors/RadioGroup.h"

#include "platform/Variant.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace korvale {

TRadioGroup::TRadioGroup(QWidget* parent)
    : TnvcxGroupBox(parent)
{
    new QVBoxLayout(this);
    connect(&FButtons, &QButtonGroup::idToggled, this, [this](int, bool isChecked) {
        if (isChecked || !FButtons.exclusive())
            Q_EMIT Changed();
    });
}

void TRadioGroup::AddItem(const QString& caption, const QVariant& value)
{
    auto* button = new QRadioButton(caption);
    layout()->addWidget(button);
    FButtons.addButton(button, Count());
    FValues.append(value);
}

void TRadioGroup::SetItemIndex(int index)
{
    if (QAbstractButton* button = FButtons.button(index)) {
        button->setChecked(true);
    } else if (QAbstractButton* checked = FButtons.checkedButton()) {
        // An exclusive group does not let go of its last choice.
        FButtons.setExclusive(false);
        checked->setChecked(false);
        FButtons.setExclusive(true);
    }
}

void TRadioGroup::SetEditValue(const QVariant& value)
{
    const auto found = std::ranges::find_if(FValues, [&](const QVariant& item) { return VarSameValue(item, value); });
    SetItemIndex(VarIsEmpty(value) ? -1 : static_cast<int>(found - FValues.begin()));
}

} // namespace korvale
