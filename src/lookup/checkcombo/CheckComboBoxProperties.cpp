#include "lookup/checkcombo/CheckComboBoxProperties.h"

#include "controls/editors/EditRegistry.h"
#include "controls/texts/ControlTexts.h"
#include "dataset/DataSet.h"
#include "dataset/Field.h"
#include "lookup/checkcombo/CheckComboBox.h"
#include "platform/DelimitedText.h"
#include "platform/Literals.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

namespace korvale {

namespace {

struct TDisplayColumn {
    const TField* Field;
    int Width;
};

QList<TDisplayColumn> DisplayColumns(TDataSet& dataSet, const QString& fieldNames, const QString& widthList)
{
    const QStringList widths = SplitDelimitedText(widthList);
    QList<TDisplayColumn> columns;
    for (const QString& name : fieldNames.split(u';', Qt::SkipEmptyParts))
        columns.append({&dataSet.FieldByName(Trim(name)), StrToInt(widths.value(columns.size(), u"0"_s))});
    return columns;
}

QString DisplayValueAt(TDataSet& dataSet, int recNo, const QList<TDisplayColumn>& columns)
{
    QStringList texts;
    for (const TDisplayColumn& column : columns) {
        // A blank is about half as wide as a letter.
        const QString text = dataSet.DisplayTextAt(recNo, *column.Field);
        texts << text + QString(2 * std::max<qsizetype>(0, column.Width - text.size()), u' ');
    }
    return texts.join(u" - ");
}

QString TextAt(TDataSet& dataSet, int recNo, const TField* field)
{
    return field ? FieldValueToText(dataSet.ValueAt(recNo, *field), field->DataType()) : QString();
}

} // namespace

TnvCustomCheckComboBoxProperties::TnvCustomCheckComboBoxProperties()
{
    RegisterCheckComboBoxProperties();
    ClearKey = QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus);
}

TCustomEdit* TnvCustomCheckComboBoxProperties::CreateEditor(QWidget* parent)
{
    return new TnvCheckComboBox(Shared(this), parent);
}

void TnvCustomCheckComboBoxProperties::Assign(const TEditProperties& source)
{
    using T = TnvCustomCheckComboBoxProperties;
    CopyFrom(source, &T::Delimiter, &T::QuotedItems, &T::AutoCheckOnPattern, &T::AlwaysFilter, &T::DropDownRows,
        &T::FKeys, &T::FDisplayValues, &T::FDescriptions, &T::FItems);
    TDropDownEditProperties::Assign(source);
}

QString TnvCustomCheckComboBoxProperties::DisplayText(const QVariant& value) const
{
    return BigDataCount ? VarToStr(value) : BuildKeyText(CheckedKeys(VarToStr(value)), Delimiter, QuotedItems);
}

std::optional<QVariant> TnvCustomCheckComboBoxProperties::ParseText(const QString& text) const
{
    return BigDataCount ? text : BuildKeyText(CheckedKeys(text), Delimiter, false);
}

QString TnvCustomCheckComboBoxProperties::LongText(const QString& text) const
{
    const QStringList keys = CheckedKeys(text);
    const QSet<QString> checked(keys.cbegin(), keys.cend());
    QStringList entries;
    for (qsizetype index = 0; index < FKeys.size(); ++index) {
        if (checked.contains(FKeys[index]))
            entries << (FDescriptions[index].isEmpty() ? FKeys[index] : FKeys[index] + u'-' + FDescriptions[index]);
    }
    return entries.join(Delimiter + u' ');
}

void TnvCustomCheckComboBoxProperties::AddItem(
    const QString& key, const QString& displayValue, const QString& description)
{
    // The note that there are no items.
    if (FKeys.isEmpty())
        FItems.clear();
    FKeys << key;
    FDisplayValues << displayValue;
    FDescriptions << description;
    FItems.append({key, displayValue});
}

void TnvCustomCheckComboBoxProperties::ClearItems()
{
    FKeys.clear();
    FDisplayValues.clear();
    FDescriptions.clear();
    FItems.clear();
}

void TnvCustomCheckComboBoxProperties::FixEmptyEntry()
{
    if (!FKeys.isEmpty() && !FItems.isEmpty() && FKeys.first().isEmpty() && FItems.first().Key.isEmpty())
        FKeys.first() = FItems.first().Key = u" "_s;
}

void TnvCustomCheckComboBoxProperties::LoadData(TDataSet& dataSet, const QString& keyField,
    const QString& displayFields, const QString& colWidths, const QString& descriptionField)
{
    dataSet.Open();
    const TField& key = dataSet.FieldByName(keyField);
    const TField* description = dataSet.FindField(descriptionField);
    dataSet.FetchRemaining();
    BigDataCount = dataSet.RecordCount() > MaxDataCount;
    if (BigDataCount) {
        if (FOwner)
            FOwner->SetupComponentForLargeData(dataSet, keyField, description ? descriptionField : QString());
        return;
    }
    if (FOwner)
        FOwner->DropBigDataCombo();

    const QList<TDisplayColumn> columns = DisplayColumns(dataSet, displayFields, colWidths);
    for (int recNo = 1; recNo <= dataSet.RecordCount(); ++recNo) {
        AddItem(
            TextAt(dataSet, recNo, &key), DisplayValueAt(dataSet, recNo, columns), TextAt(dataSet, recNo, description));
    }
    ApplyFilter({});
}

void TnvCustomCheckComboBoxProperties::ApplyFilter(const QString& text)
{
    FItems.clear();
    for (const int index : Selection(text).ListedIndexes(AlwaysFilter))
        ListItem({FKeys.value(index), FDisplayValues.value(index)});
    if (FItems.isEmpty() && ShowsEmptyItem())
        ListItem({{}, ControlText(u"None selected"), false});
}

void TnvCustomCheckComboBoxProperties::ListItem(TCheckComboBoxItem item)
{
    if (OnItemCreated)
        OnItemCreated(*this, item);
    FItems << item;
}

void RegisterCheckComboBoxProperties()
{
    const QString className = u"TnvCustomCheckComboBoxProperties"_s;
    QList<TEditPropertiesClass>& classes = RegisteredEditProperties();
    if (std::ranges::find(classes, className, &TEditPropertiesClass::ClassName) != classes.end())
        return;
    const QString description = u"nvCheckComboBox|NorVane Check ComboBox Control"_s;
    classes.append({u"TnvDBCustomCheckComboBoxProperties"_s, u"DO NOT USE: "_s + description,
        [] { return std::make_shared<TnvDBCustomCheckComboBoxProperties>(); }});
    classes.append({className, description, [] { return std::make_shared<TnvCustomCheckComboBoxProperties>(); }});
}

} // namespace korvale
