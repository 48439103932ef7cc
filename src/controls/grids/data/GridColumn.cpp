/*
 * Answers how one column looks and behaves, taking settings such as caption, width and format from
 * the column when they are set and otherwise from the field. The field is looked up by name at
 * each call, so no pointer is kept to a field that may go away. The column's position, its place
 * among the sort keys and its grouping are read from the model's lists, and the setters for them
 * pass the call on to the model.
 */
#include "controls/grids/data/GridColumn.h"

#include "controls/grids/DisplayFormats.h"
#include "controls/grids/data/GridModel.h"
#include "platform/Variant.h"

namespace korvale {

namespace {

constexpr char ColumnProperty[] = "GridColumn";
constexpr int CharacterWidth = 7;
constexpr int MinDefaultWidth = 64;
constexpr int MaxDefaultWidth = 280;

} // namespace

TGridColumn::TGridColumn(TGridModel& model, QString fieldName)
    : QObject(&model)
    , FModel(model)
    , FFieldName(std::move(fieldName))
{
}

TGridColumn* TGridColumn::Of(const TEditProperties& properties)
{
    TGridColumn* column = properties.property(ColumnProperty).value<QPointer<TGridColumn>>();
    // Properties keep their mark after a column has dropped them, so the column must confirm that
    // it still holds them. If columns A and B share one object, given to B last, and B then gets
    // another, the result is null although A still uses it.
    return column && column->FProperties.get() == &properties ? column : nullptr;
}

TField* TGridColumn::Field() const
{
    const TDataSet* dataSet = FModel.DataSet();
    return dataSet ? dataSet->FindField(FFieldName) : nullptr;
}

QString TGridColumn::Caption() const
{
    if (!FCaption.isEmpty())
        return FCaption;
    return Field() ? Field()->DisplayLabel() : FFieldName;
}

int TGridColumn::Width() const
{
    if (FWidth > 0)
        return FWidth;
    // At 7 pixels a character, a display width of 10 gives 70, while 5 gives 35 and is raised to
    // 64, and 50 gives 350 and is cut to 280. Without a field the result is 64.
    return std::clamp(Field() ? Field()->DisplayWidth() * CharacterWidth : 0, MinDefaultWidth, MaxDefaultWidth);
}

void TGridColumn::SetWidth(int width)
{
    Change(FWidth, std::max(width, MinGridColumnWidth));
}

Qt::Alignment TGridColumn::Alignment() const
{
    if (FAlignment)
        return FAlignment;
    return Field() && !FProperties ? Field()->Alignment() : Qt::AlignLeft;
}

QString TGridColumn::DisplayFormat() const
{
    return FDisplayFormat.isEmpty() && Field() ? Field()->DisplayFormat() : FDisplayFormat;
}

void TGridColumn::SetProperties(std::shared_ptr<TEditProperties> properties)
{
    // Disconnecting first also keeps a single connection when the same properties are given again.
    if (FProperties)
        FProperties->disconnect(this);
    FProperties = std::move(properties);
    if (FProperties) {
        FProperties->setProperty(ColumnProperty, QVariant::fromValue(QPointer(this)));
        connect(FProperties.get(), &TEditProperties::Changed, this, &TGridColumn::Changed);
    }
    Changed();
}

TSummaryKind TGridColumn::Summary() const
{
    const bool holdsAmounts = Field() && Field()->IsNumeric() && !IsIntegerType(Field()->DataType());
    return FSummary.value_or(holdsAmounts ? TSummaryKind::skSum : TSummaryKind::skNone);
}

int TGridColumn::Index() const
{
    return int(FModel.Columns().indexOf(this));
}

void TGridColumn::SetIndex(int index)
{
    FModel.MoveColumn(*this, index);
}

void TGridColumn::SetSortOrder(TSortOrder order)
{
    FModel.SortBy(*this, order, true);
}

int TGridColumn::SortIndex() const
{
    return int(FModel.SortedColumns().indexOf(this));
}

int TGridColumn::GroupIndex() const
{
    return int(FModel.GroupedColumns().indexOf(this));
}

void TGridColumn::SetGrouped(bool grouped)
{
    FModel.GroupBy(*this, grouped);
}

QString TGridColumn::DisplayText() const
{
    const TField* field = Field();
    if (!field)
        return {};
    return FProperties || !FDisplayFormat.isEmpty() ? FormatValue(field->Value()) : field->DisplayText();
}

QString TGridColumn::FormatValue(const QVariant& value) const
{
    if (FProperties)
        return FProperties->DisplayText(value);
    // With neither a field nor a mask, FormatByMask gets an empty mask and gives plain text.
    return FDisplayFormat.isEmpty() && Field() ? Field()->FormatValue(value, true)
                                               : FormatByMask(value, FDisplayFormat);
}

void TGridColumn::Changed()
{
    Q_EMIT FModel.ColumnsChanged();
}

} // namespace korvale
