#pragma once

// Combo boxes over a list of texts.

#include "controls/combos/CellCombo.h"
#include "controls/combos/ListEdit.h"

namespace korvale {

class TnvcxComboBoxProperties : public TListEditProperties {
public:
    TCustomEdit* CreateEditor(QWidget* parent) override;
    void Assign(const TEditProperties& source) override;

    int ItemCount() const override { return int(Items->size()); }
    QString ItemText(int index) const override { return Items->value(index); }

    TSetting<QStringList> Items{this};
};

class TComboBox : public TListEdit {
    Q_OBJECT

public:
    explicit TComboBox(QWidget* parent = nullptr);
    TComboBox(std::shared_ptr<TnvcxComboBoxProperties> properties, QWidget* parent);

    TnvcxComboBoxProperties& Properties() const
    {
        return static_cast<TnvcxComboBoxProperties&>(TListEdit::Properties());
    }

    /// Takes any text, also one that the list does not have yet.
    void SetText(const QString& text) override { SetEditValue(text); }
};

/// The one that grid columns open.
class TnvcxComboBox : public TCellCombo<TComboBox, TClosingKeys::ckEnterAndTab> {
    Q_OBJECT

public:
    using TCellCombo::TCellCombo;
};

} // namespace korvale
