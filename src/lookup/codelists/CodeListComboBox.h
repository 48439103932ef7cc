#pragma once

// The code-list combo box for a grid's column, or for a field through TEditDataBinding.
//
//     auto properties = std::make_shared<TnvcxLookupComboBoxProperties>();
//     properties->SetLookupType(countries);
//     column.SetProperties(properties);

#include "controls/combos/CellCombo.h"
#include "lookup/codelists/CodeListEdit.h"

namespace korvale {

/// The index counts the visible buttons.
using TOnBeforeButtonClick = std::function<void(TCustomEdit& sender, int buttonIndex, bool& cancel)>;

class TnvcxLookupComboBoxProperties : public TCodeListProperties {
public:
    TnvcxLookupComboBoxProperties();

    /// Adds the class to RegisteredEditProperties. The first use of the code lists does this.
    static void Register();

    TCustomEdit* CreateEditor(QWidget* parent) override;

    /// Does nothing if both show the same open list already.
    void Assign(const TEditProperties& source) override;
    QString DisplayText(const QVariant& value) const override;

    /// The text is the key itself, so that cells can be shown without reading the list.
    TSetting<bool> ShowFieldNameValue{this, true};
    TOnBeforeButtonClick OnBeforeButtonClick;

protected:
    QString TextFieldName() const override;
    void AdoptCodeList(const TnvCodeList& codeList) override;
};

class TnvcxCustomLookupComboBox : public TCellCombo<TCodeListEdit, TClosingKeys::ckEnterAndTab> {
    Q_OBJECT

public:
    explicit TnvcxCustomLookupComboBox(QWidget* parent = nullptr);
    TnvcxCustomLookupComboBox(std::shared_ptr<TnvcxLookupComboBoxProperties> properties, QWidget* parent);

    TnvcxLookupComboBoxProperties& Properties() const
    {
        return static_cast<TnvcxLookupComboBoxProperties&>(TCodeListEdit::Properties());
    }

    /// The entry differs from what it was when the list last opened.
    bool Modified() const { return !VarSameValue(EditingValue(), OldValue()); }

    void Loaded() override { Properties().IncrementalFiltering = false; }

protected:
    void DoButtonClick(int index) override;
    void DoButtonDown(int index) override;

private:
    bool MayClickButton(int index);
};

class TnvcxLookupComboBox : public TnvcxCustomLookupComboBox {
    Q_OBJECT

public:
    using TnvcxCustomLookupComboBox::TnvcxCustomLookupComboBox;
};

/// Properties that a form keeps for several columns and editors to share.
class TnvcxEditRepositoryLookupComboBoxItem : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const std::shared_ptr<TnvcxLookupComboBoxProperties> Properties = std::make_shared<TnvcxLookupComboBoxProperties>();
};

} // namespace korvale
