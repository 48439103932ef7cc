#pragma once

// Combo boxes whose items each have a value, a description and an image. The user picks; nothing is typed.

#include "controls/base/ImageList.h"
#include "controls/combos/CellCombo.h"
#include "controls/combos/ListEdit.h"

namespace korvale {

struct TImageComboBoxItem {
    QVariant Value;
    QString Description;
    int ImageIndex = -1;
};

class TnvcxImageComboBoxProperties : public TListEditProperties {
public:
    TnvcxImageComboBoxProperties();

    TCustomEdit* CreateEditor(QWidget* parent) override;
    void Assign(const TEditProperties& source) override;
    QString DisplayText(const QVariant& value) const override { return ItemText(IndexOfValue(value)); }
    void PrepareCell(QStyleOptionViewItem& cell, const QVariant& value) const override;

    int ItemCount() const override { return int(Items->size()); }
    QString ItemText(int index) const override { return Items->value(index).Description; }
    QVariant ItemValue(int index) const override { return Items->value(index).Value; }
    QIcon ItemImage(int index, bool inList) const override;
    QSize ListImageSize() const override;

    TSetting<QList<TImageComboBoxItem>> Items{this};
    TSetting<QPointer<TImageList>> Images{this};
    QPointer<TImageList> LargeImages; ///< For the list, in place of Images.
    QVariant ClearValue = Null();
};

class TImageComboBox : public TListEdit {
    Q_OBJECT

public:
    explicit TImageComboBox(QWidget* parent = nullptr);
    TImageComboBox(std::shared_ptr<TnvcxImageComboBoxProperties> properties, QWidget* parent);

    TnvcxImageComboBoxProperties& Properties() const
    {
        return static_cast<TnvcxImageComboBoxProperties&>(TListEdit::Properties());
    }

protected:
    QVariant ClearValue() const override { return Properties().ClearValue; }
    void ShowEditValue() override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSize ImageSize() const;
};

/// The one that grid columns open.
class TnvcxImageComboBox : public TCellCombo<TImageComboBox, TClosingKeys::ckEnter> {
    Q_OBJECT

public:
    using TCellCombo::TCellCombo;
};

/// Properties that a form keeps for several columns and editors to share.
class TnvcxEditRepositoryImageComboBoxItem : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const std::shared_ptr<TnvcxImageComboBoxProperties> Properties = std::make_shared<TnvcxImageComboBoxProperties>();
};

} // namespace korvale
