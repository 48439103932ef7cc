#pragma once

// A combo box for several codes, which the user checks in its list or types. Its value is the text of their keys.
// With too many codes for a list it hides, and a code-list combo box for a single one takes its place.
//
//     combo.LoadData(dataSet, u"acCode"_s, u"acCode;acName"_s, u"5,20"_s);
//     ... "where acCode in (" + combo.QuotedText() + ")"

#include "controls/editors/EditDataBinding.h"
#include "controls/labels/EditLabelHelper.h"
#include "lookup/checkcombo/CheckComboBoxProperties.h"

namespace korvale {

class TCheckList;
class TnvcxLabeledLookupComboBox;

class TnvCheckComboBox : public TDropDownEdit, public TComponentFlags {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString QuotedText READ QuotedText WRITE SetText STORED false)

public:
    explicit TnvCheckComboBox(QWidget* parent = nullptr);
    TnvCheckComboBox(std::shared_ptr<TnvCustomCheckComboBoxProperties> properties, QWidget* parent);
    ~TnvCheckComboBox() override;

    TnvCustomCheckComboBoxProperties& Properties() const
    {
        return static_cast<TnvCustomCheckComboBoxProperties&>(TDropDownEdit::Properties());
    }

    QString Caption() const { return FEditLabelHelper.Caption(); }
    void SetCaption(const QString& caption) { FEditLabelHelper.SetCaption(caption); }
    TnvcxLabelPosition LabelPosition() const { return FEditLabelHelper.LabelPosition(); }
    void SetLabelPosition(TnvcxLabelPosition position) { FEditLabelHelper.SetLabelPosition(position); }
    int LabelSpacing() const { return FEditLabelHelper.LabelSpacing(); }
    void SetLabelSpacing(int spacing) { FEditLabelHelper.SetLabelSpacing(spacing); }

    void AddItem(const QString& key, const QString& displayValue) { Properties().AddItem(key, displayValue); }
    void FixEmptyEntry() { Properties().FixEmptyEntry(); }
    void LoadData(TDataSet& dataSet, const QString& keyField, const QString& displayFields, const QString& colWidths);

    /// Checks what the text names, and shows the text as it is given.
    void SetText(const QString& text) override;
    void SetEditValue(const QVariant& value) override;
    void SelectAllItems() { SetText(TKeySelection::AllKeys.toString()); }
    void SelectNone() { SetText({}); }
    void SelectInverse();

    /// The checked keys for an IN list, each in single quotes.
    QString QuotedText() const;
    /// The checked keys with their descriptions.
    QString LongText() const;

    /// The popup's control.
    TCheckList& List();

    /// The dataset has to stay open, as the replacement reads it. `descriptionField` may be empty.
    void SetupComponentForLargeData(TDataSet& dataSet, const QString& keyField, const QString& descriptionField);
    bool BigDataCount() const { return BigDataCombo() != nullptr; }
    TnvcxLabeledLookupComboBox* BigDataCombo() const;

    void CloseUp(TCloseUpReason reason) override;

protected:
    /// Makes this the editor that LoadData of its properties sets up for large data.
    void OwnProperties() { Properties().FOwner = this; }

    void ShowEditValue() override;
    void DoTextEdited() override;
    void DoInitPopup() override;
    void KeyDown(QKeyEvent& key) override;
    void DoEnter() override;
    void DoFocusLost() override;
    void DoExit() override;

private:
    friend class TnvCustomCheckComboBoxProperties;

    QStringList CheckedKeys() const { return Properties().CheckedKeys(VarToStr(EditValue())); }
    QStringList KeysAfterToggling(const QStringList& keys) const;
    void ToggleHighlighted();
    void CheckHighlighted();
    void FillList();
    void PlaceBigDataCombo();
    void DropBigDataCombo();

    TEditLabelHelper FEditLabelHelper{this};
    TCheckList* FList = nullptr;
    QPointer<QWidget> FBigDataCombo;
    /// The text is the source of the value that is being set, and so is left alone.
    bool FInternalUpdate = false;
    /// What was typed besides keys, which stays in sight while items are checked.
    QStringList FTypedEntries;
    /// The key that was toggled last in the open list.
    std::optional<QString> FToggledKey;
};

class TnvDBCheckComboBox : public TnvCheckComboBox {
    Q_OBJECT

public:
    explicit TnvDBCheckComboBox(QWidget* parent = nullptr);

    TEditDataBinding& DataBinding() const { return *FDataBinding; }

private:
    TEditDataBinding* FDataBinding;
};

} // namespace korvale
