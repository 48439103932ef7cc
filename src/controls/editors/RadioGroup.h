#pragma once

// A titled column of radio buttons, each of which stands for a value.

#include "controls/containers/GroupBox.h"

#include <QButtonGroup>
#include <QVariant>

namespace korvale {

class TRadioGroup : public TnvcxGroupBox {
    Q_OBJECT

public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    void AddItem(const QString& caption, const QVariant& value = {});
    int Count() const { return static_cast<int>(FValues.size()); }
    /// Unassigned for an index out of range.
    QVariant ItemValue(int index) const { return FValues.value(index); }

    /// -1 for none; so is any index out of range.
    int ItemIndex() const { return FButtons.checkedId(); }
    void SetItemIndex(int index);

    QVariant EditValue() const { return ItemValue(ItemIndex()); }
    /// Selects the first item with that value, or none.
    void SetEditValue(const QVariant& value);

Q_SIGNALS:
    void Changed();

private:
    QButtonGroup FButtons;
    QVariantList FValues;
};

} // namespace korvale
