#pragma once

// The code-list combo box of a form, with a caption. Without a lookup type it lists whatever source it is given:
//
//     combo.Properties().SetListSource(&source);
//     combo.Properties().KeyFieldNames = u"acCode"_s;
//     combo.Properties().SetListFieldNames(u"acCode;acName"_s);

#include "controls/labels/LabeledEdit.h"
#include "lookup/codelists/CodeListEdit.h"

namespace korvale {

class TnvcxLabeledLookupComboBoxProperties : public TCodeListProperties {
public:
    TnvcxLabeledLookupComboBoxProperties() { SetFixedList(false); }

    TCustomEdit* CreateEditor(QWidget* parent) override;

protected:
    void AdoptCodeList(const TnvCodeList& codeList) override { SetFixedList(codeList.IsFixedListNormal); }
};

class TnvcxLabeledLookupComboBox : public TCodeListEdit, public TLabeledEdit {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TnvcxLabeledLookupComboBox(QWidget* parent = nullptr);
    TnvcxLabeledLookupComboBox(std::shared_ptr<TnvcxLabeledLookupComboBoxProperties> properties, QWidget* parent);

    TnvLookupType LookupType() const { return Properties().LookupType(); }
    void SetLookupType(TnvLookupType type) { Properties().SetLookupType(type); }
    bool LookupTypeIndividualSettings() const { return Properties().LookupTypeIndividualSettings(); }
    void SetLookupTypeIndividualSettings(bool individual) { Properties().SetLookupTypeIndividualSettings(individual); }
    TnvcxLookupButtons VisibleButtons() const { return Properties().VisibleButtons(); }
    void SetVisibleButtons(TnvcxLookupButtons buttons) { Properties().SetVisibleButtons(buttons); }

    /// The value differs from the one it had when the list last opened.
    bool Modified() const { return !VarSameValue(EditValue(), OldValue()); }

    void SetEditValue(const QVariant& value) override;
    void Loaded() override;
    bool IsEditClass() const override { return Focused() || *Properties().Alignment != Qt::AlignLeft; }

protected:
    void SearchButtonClick() override;
};

} // namespace korvale
