#pragma once

// The dialog in which the user writes a grid view's filter: a row for each condition, joined by "and" or by "or".

#include "controls/base/Form.h"
#include "controls/grids/data/GridModel.h"

class QVBoxLayout;

namespace korvale {

class TComboBox;
class TnvcxGridDBTableView;

class TGridFilterDialog final : public TForm {
    Q_OBJECT

public:
    /// Starts with the model's filter, and a new row on `column` unless the filter has one. `column` may be null.
    TGridFilterDialog(const TGridModel& model, const TGridColumn* column, QWidget* owner);

    /// Rows that lack their value are left out. Throws for a value that does not suit its column.
    TGridFilter Filter() const;

    bool CloseQuery() override;

private:
    class TConditionRow;

    void AddRow(const TGridCondition& condition);

    const TGridModel& FModel;
    TComboBox* FJoin;
    QVBoxLayout* FRows;
};

/// Shows the dialog and applies its filter to the view.
void RunFilterDialog(TnvcxGridDBTableView& view, const TGridColumn* column = nullptr);

} // namespace korvale
