/*
 * Lets the user edit a filter as a list of conditions and reads the filter back from the editors.
 * The dialog keeps no filter of its own: each row of editors makes its condition on request, and
 * Filter gathers them from the layout. Confirming runs Filter once in CloseQuery, where a value
 * that does not suit its column keeps the dialog open, and again in RunFilterDialog to get the
 * result. The model is changed only then, so cancelling leaves its filter as it was.
 */
#include "controls/grids/menus/GridFilterDialog.h"

#include "controls/buttons/Button.h"
#include "controls/combos/ComboBox.h"
#include "controls/grids/table/TableView.h"
#include "platform/Format.h"
#include "platform/Text.h"

#include <QBoxLayout>

namespace korvale {

namespace {

TComboBox* NewChoice(const QStringList& items, int index, const QString& name, QWidget* parent)
{
    auto* choice = new TComboBox(parent);
    choice->setObjectName(name);
    choice->Properties().Items = items;
    choice->Properties().DropDownListStyle = TDropDownListStyle::lsFixedList;
    choice->SetItemIndex(index);
    ApplyEditStyle(choice);
    return choice;
}

TnvcxButton* NewButton(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = new TnvcxButton(caption, parent);
    button->setObjectName(name);
    button->SetTabStop(true);
    return button;
}

} // namespace

// One condition as a column, an operator and a value. FColumns is the list the column box was
// filled from, so an item index there is a position in it.
class TGridFilterDialog::TConditionRow final : public QWidget {
public:
    TConditionRow(const TGridModel& model, const TGridCondition& condition, QWidget* parent);

    std::optional<TGridCondition> Condition() const;

private:
    // With nothing chosen the index is -1, which is taken as the first operator.
    TGridFilterOperator Operator() const { return TGridFilterOperator(std::max(0, FOperator->ItemIndex())); }

    TGridColumns FColumns;
    TComboBox* FColumn;
    TComboBox* FOperator;
    TTextEdit* FValue;
};

TGridFilterDialog::TConditionRow::TConditionRow(
    const TGridModel& model, const TGridCondition& condition, QWidget* parent)
    : QWidget(parent)
    , FColumns(model.Columns())
{
    QStringList captions;
    for (const TGridColumn* column : FColumns)
        captions.append(column->Caption());
    QStringList operators;
    // Listed in the order of the enumeration, because Operator casts the item index straight back.
    for (int index = 0; index < GridFilterOperatorCount; ++index)
        operators.append(OperatorCaption(TGridFilterOperator(index)));

    FColumn = NewChoice(captions, condition.Column ? condition.Column->Index() : 0, u"cbColumn"_s, this);
    FOperator = NewChoice(operators, int(condition.Operator), u"cbOperator"_s, this);
    FValue = new TTextEdit(this);
    FValue->setObjectName(u"edValue"_s);
    FValue->SetText(VarToStr(condition.Value));
    ApplyEditStyle(FValue);
    const auto enableValue = [this] { FValue->setEnabled(TakesValue(Operator())); };
    connect(FOperator, &TCustomEdit::EditValueChanged, this, enableValue);
    // The connection covers later changes only; this sets the state for the operator the row
    // starts with.
    enableValue();
    TnvcxButton* remove = NewButton(u"Odstrani"_s, u"btnRemove"_s, this);
    // The button is a child of the row, so the row cannot be deleted inside its own click. Until
    // the event loop frees it, it is still in the layout, and being hidden is what makes Filter
    // pass it over.
    remove->OnClick = [this] {
        hide();
        deleteLater();
    };

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(FColumn, 3);
    layout->addWidget(FOperator, 2);
    layout->addWidget(FValue, 4);
    layout->addWidget(remove);
    // Lets AddRow focus the row as a whole and land in the value box.
    setFocusProxy(FValue);
}

std::optional<TGridCondition> TGridFilterDialog::TConditionRow::Condition() const
{
    const TGridColumn* column = FColumns.value(FColumn->ItemIndex());
    const QString text = FValue->Text();
    // An operator that takes a value is incomplete without one, and the row then counts as no
    // condition. One that takes none is complete with just its column.
    if (!column || (TakesValue(Operator()) && IsBlank(text)))
        return std::nullopt;
    // Text operators work on what was typed, and without a field there is no type to convert to.
    // The rest need a value that matches the field's type.
    if (!TakesValue(Operator()) || ComparesText(Operator()) || !column->Field())
        return TGridCondition{column, Operator(), text};
    const std::optional<QVariant> value = ComparableValue(text, column->Field()->DataType());
    if (!value) {
        // Shows the user which of several rows the message is about.
        FValue->setFocus();
        throw EEditValidationError(Format(u"Neveljavna vrednost za stolpec %s: %s", column->Caption(), text));
    }
    return TGridCondition{column, Operator(), *value};
}

TGridFilterDialog::TGridFilterDialog(const TGridModel& model, const TGridColumn* column, QWidget* owner)
    : TForm(owner)
    , FModel(model)
    , FJoin(NewChoice({u"Veljati morajo vsi pogoji"_s, u"Veljati mora vsaj en pogoj"_s},
          model.Filter().MatchAny ? 1 : 0, u"cbJoin"_s, this))
    , FRows(new QVBoxLayout)
{
    setWindowTitle(u"Napredni filter"_s);
    setMinimumWidth(560);
    TnvcxButton* add = NewButton(u"Dodaj pogoj"_s, u"btnAdd"_s, this);
    add->OnClick = [this] { AddRow({}); };
    TnvcxButton* ok = NewButton(u"Potrdi"_s, u"btnOK"_s, this);
    ok->ModalResult = mrOk;
    ok->Default = true;
    TnvcxButton* cancel = NewButton(u"Prekliči"_s, u"btnCancel"_s, this);
    cancel->ModalResult = mrCancel;
    cancel->Cancel = true;

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FJoin);
    // FRows has had no parent until now; the outer layout takes it over, so this must come before
    // the first AddRow.
    layout->addLayout(FRows);
    layout->addStretch();
    layout->addLayout(buttons);

    for (const TGridCondition& condition : model.Filter().Conditions)
        AddRow(condition);
    // Opened for a column, the dialog adds a row unless the filter already has a condition on it.
    // Opened without one, it adds a row only to an empty filter, so that there is something to
    // fill in.
    if (column ? !model.Filter().Uses(*column) : model.Filter().IsEmpty())
        AddRow({column});
}

void TGridFilterDialog::AddRow(const TGridCondition& condition)
{
    auto* row = new TConditionRow(FModel, condition, this);
    FRows->addWidget(row);
    // A widget added to a parent that is already visible stays hidden until shown, and Filter
    // would skip it.
    row->show();
    row->setFocus();
}

TGridFilter TGridFilterDialog::Filter() const
{
    TGridFilter filter{{}, FJoin->ItemIndex() == 1};
    for (int index = 0; index < FRows->count(); ++index) {
        // The cast holds because only AddRow puts items into FRows.
        const auto* row = static_cast<const TConditionRow*>(FRows->itemAt(index)->widget());
        // Tests isHidden, not isVisible: RunFilterDialog calls this after the dialog has closed,
        // when no row is visible but only removed ones are hidden. A removed row is not even
        // asked, so a bad value left in it cannot throw.
        if (const auto condition = row->isHidden() ? std::nullopt : row->Condition())
            filter.Conditions.append(*condition);
    }
    return filter;
}

bool TGridFilterDialog::CloseQuery()
{
    // The filter is built only to see whether it throws. Cancelling skips this, so a bad value
    // does not hold the user in the dialog.
    return ModalResult() != mrOk || Guarded([this] { Filter(); });
}

void RunFilterDialog(TnvcxGridDBTableView& view, const TGridColumn* column)
{
    const auto dialog = CreateForm<TGridFilterDialog>(view.DataController(), column, view.window());
    if (dialog->ShowModal() == mrOk)
        view.DataController().SetFilter(dialog->Filter());
}

} // namespace korvale
