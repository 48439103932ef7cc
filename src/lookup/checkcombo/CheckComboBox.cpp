#include "lookup/checkcombo/CheckComboBox.h"

#include "lookup/checkcombo/CheckList.h"
#include "lookup/codelists/LabeledCodeListComboBox.h"
#include "platform/Literals.h"
#include "platform/Text.h"

#include <QKeyEvent>
#include <QLayout>
#include <QScopedValueRollback>

namespace korvale {

namespace {

bool IsPlainEnterOrTab(const QKeyEvent& key)
{
    return (IsEnterKey(key) || key.key() == Qt::Key_Tab)
        && !key.modifiers().testAnyFlags(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

void PutInPlaceOf(QWidget& leaving, QWidget& coming)
{
    QWidget* parent = leaving.parentWidget();
    if (parent && parent->layout())
        delete parent->layout()->replaceWidget(&leaving, &coming);
    coming.setGeometry(leaving.geometry());
    leaving.hide();
    coming.setVisible(parent != nullptr);
}

} // namespace

TnvCheckComboBox::TnvCheckComboBox(QWidget* parent)
    : TnvCheckComboBox(std::make_shared<TnvCustomCheckComboBoxProperties>(), parent)
{
    OwnProperties();
}

TnvCheckComboBox::TnvCheckComboBox(std::shared_ptr<TnvCustomCheckComboBoxProperties> properties, QWidget* parent)
    : TDropDownEdit(std::move(properties), parent)
{
    SkinDefaults().ConfigureControl(this, TnvSkinFontGroup::sfgEdit);
}

TnvCheckComboBox::~TnvCheckComboBox()
{
    InnerEdit().removeEventFilter(this);
    if (Properties().FOwner == this)
        Properties().FOwner = nullptr;
    delete FBigDataCombo;
}

void TnvCheckComboBox::LoadData(
    TDataSet& dataSet, const QString& keyField, const QString& displayFields, const QString& colWidths)
{
    Properties().LoadData(dataSet, keyField, displayFields, colWidths);
}

void TnvCheckComboBox::SetText(const QString& text)
{
    Properties().ApplyFilter({});
    {
        const QScopedValueRollback internal(FInternalUpdate, true);
        ShowText(text);
        TDropDownEdit::SetText(text);
    }
    FillList();
}

void TnvCheckComboBox::SetEditValue(const QVariant& value)
{
    FTypedEntries = BigDataCount() ? QStringList() : Properties().Selection(VarToStr(value)).OtherEntries();
    TDropDownEdit::SetEditValue(value);
    FTypedEntries.clear();
    if (TnvcxLabeledLookupComboBox* replacement = BigDataCombo()) {
        replacement->LockChangeEvents(true);
        const auto unlock = qScopeGuard([replacement] { replacement->LockChangeEvents(false); });
        replacement->SetEditValue(VarToStr(value).isEmpty() ? Null() : value);
    }
}

void TnvCheckComboBox::SelectInverse()
{
    QStringList listed;
    for (const TCheckComboBoxItem& item : Properties().Items()) {
        if (item.Enabled)
            listed << item.Key;
    }
    SetText(BuildKeyText(KeysAfterToggling(listed), Properties().Delimiter, Properties().QuotedItems));
}

QString TnvCheckComboBox::QuotedText() const
{
    if (!BigDataCount())
        return BuildKeyText(CheckedKeys(), Properties().Delimiter, true);
    return LongText().isEmpty() ? QString() : QuotedStr(LongText());
}

QString TnvCheckComboBox::LongText() const
{
    return BigDataCount() ? BigDataCombo()->Text() : Properties().LongText(VarToStr(EditValue()));
}

void TnvCheckComboBox::ShowEditValue()
{
    if (DroppedDown())
        List().ShowChecks(CheckedKeys());
    if (FInternalUpdate)
        return;
    // The typing that these belonged to has been taken back, or cleared.
    if (!FTypedEntries.isEmpty() && VarIsNull(EditValue()))
        FTypedEntries.clear();
    QStringList parts{
        Properties().DisplayText(EditValue()), BuildKeyText(FTypedEntries, Properties().Delimiter, false)};
    parts.removeAll(QString());
    ShowText(parts.join(Properties().Delimiter));
}

void TnvCheckComboBox::DoTextEdited()
{
    const QString text = Text();
    FTypedEntries = Properties().Selection(text).OtherEntries();
    Properties().ApplyFilter(text);
    {
        const QScopedValueRollback internal(FInternalUpdate, true);
        InternalSetEditValue(Properties().ParseText(text).value_or(Null()));
    }
    if (DroppedDown())
        FillList();
    else if (Focused() && !text.isEmpty())
        DropDown();
}

TCheckList& TnvCheckComboBox::List()
{
    if (!FList) {
        FList = new TCheckList(Properties());
        FList->OnItemClick = [this] { ToggleHighlighted(); };
        PopupWindow().SetPopupControl(FList);
    }
    return *FList;
}

void TnvCheckComboBox::DoInitPopup()
{
    TDropDownEdit::DoInitPopup();
    FToggledKey.reset();
    // A column's editors share the items, which an earlier one may have narrowed.
    if (FTypedEntries.isEmpty())
        Properties().ApplyFilter({});
    List().Fill();
    List().ShowChecks(CheckedKeys());
}

void TnvCheckComboBox::FillList()
{
    if (!DroppedDown())
        return;
    List().Fill();
    List().ShowChecks(CheckedKeys());
    PopupWindow().Place();
}

void TnvCheckComboBox::CloseUp(TCloseUpReason reason)
{
    if (DroppedDown() && IsInplace())
        SetModifiedAfterEnter(true);
    TDropDownEdit::CloseUp(reason);
}

QStringList TnvCheckComboBox::KeysAfterToggling(const QStringList& keys) const
{
    const QStringList before = CheckedKeys();
    const QSet<QString> checked(before.cbegin(), before.cend());
    const QSet<QString> toggled(keys.cbegin(), keys.cend());
    QStringList after = Properties().Keys();
    after.removeIf([&](const QString& key) { return checked.contains(key) == toggled.contains(key); });
    return after;
}

void TnvCheckComboBox::ToggleHighlighted()
{
    FToggledKey = List().HighlightedKey();
    if (FToggledKey)
        PickValue(BuildKeyText(KeysAfterToggling({*FToggledKey}), Properties().Delimiter, false));
}

/// Leaving the list takes the highlighted item, unless the user has just unchecked it.
void TnvCheckComboBox::CheckHighlighted()
{
    const std::optional<QString> key = DroppedDown() ? List().HighlightedKey() : std::nullopt;
    if (key && key != FToggledKey && !CheckedKeys().contains(*key))
        ToggleHighlighted();
}

void TnvCheckComboBox::KeyDown(QKeyEvent& key)
{
    if (IsPlainEnterOrTab(key))
        CheckHighlighted();
    else if (key.key() == Qt::Key_Escape && !DroppedDown())
        FTypedEntries.clear();

    if (DroppedDown() && key.key() == Qt::Key_Space && List().HighlightedKey()) {
        ToggleHighlighted();
        key.accept();
    } else if (DroppedDown() && List().Navigate(key)) {
        key.accept();
    } else {
        TDropDownEdit::KeyDown(key);
    }
}

void TnvCheckComboBox::DoEnter()
{
    const QString& delimiter = Properties().Delimiter;
    if (Properties().AutoSelect || Text().isEmpty() || Text().endsWith(delimiter))
        return;
    ShowText(Text() + delimiter);
    InnerEdit().end(false);
}

void TnvCheckComboBox::DoFocusLost()
{
    CheckHighlighted();
    TDropDownEdit::DoFocusLost();
}

void TnvCheckComboBox::DoExit()
{
    FTypedEntries.clear();
    Properties().ApplyFilter({});
    if (Text() != TKeySelection::AllKeys)
        ShowEditValue();
}

TnvcxLabeledLookupComboBox* TnvCheckComboBox::BigDataCombo() const
{
    return static_cast<TnvcxLabeledLookupComboBox*>(FBigDataCombo.data());
}

void TnvCheckComboBox::SetupComponentForLargeData(
    TDataSet& dataSet, const QString& keyField, const QString& descriptionField)
{
    DropBigDataCombo();
    Properties().BigDataCount = true;
    auto* replacement = new TnvcxLabeledLookupComboBox(parentWidget());
    FBigDataCombo = replacement;
    auto* source = new TDataSource(replacement);
    source->SetDataSet(&dataSet);

    TLookupListProperties& list = replacement->Properties();
    list.SetListSource(source);
    list.KeyFieldNames = keyField;
    list.SetListFieldNames(descriptionField.isEmpty() ? keyField : keyField + u';' + descriptionField);
    list.ListFieldIndex = 0;
    list.ImmediatePost = true;
    list.IncrementalFiltering = true;
    list.ReadOnly = ReadOnly();
    SetText(Text());
    list.OnEditValueChanged = [this, replacement](TCustomEdit&) {
        if (PickValue(replacement->Text()))
            PostPendingEdit();
    };
    PlaceBigDataCombo();
}

void TnvCheckComboBox::PlaceBigDataCombo()
{
    TnvcxLabeledLookupComboBox& replacement = *BigDataCombo();
    replacement.AssignStyles(*this);
    replacement.SetLabelPosition(LabelPosition());
    replacement.SetCaption(Caption());
    replacement.setMinimumSize(minimumSize());
    replacement.setMaximumSize(maximumSize());
    replacement.setEnabled(isEnabledTo(parentWidget()));
    if (parentWidget())
        setTabOrder(this, &replacement);
    PutInPlaceOf(*this, replacement);
}

void TnvCheckComboBox::DropBigDataCombo()
{
    if (!FBigDataCombo)
        return;
    PutInPlaceOf(*FBigDataCombo, *this);
    delete FBigDataCombo;
}

TnvDBCheckComboBox::TnvDBCheckComboBox(QWidget* parent)
    : TnvCheckComboBox(std::make_shared<TnvDBCustomCheckComboBoxProperties>(), parent)
    , FDataBinding(new TEditDataBinding(*this))
{
    OwnProperties();
}

} // namespace korvale
