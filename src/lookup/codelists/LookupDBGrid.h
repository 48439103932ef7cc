#pragma once

// The table that drops down from a TLookupListEdit. It reads its cells from the list's dataset without moving it, and
// knows its rows by their record numbers.

#include "lookup/codelists/LookupListProperties.h"

#include <QTableView>

namespace korvale {

class TLookupListEdit;

class TnvcxLookupDBGrid : public TGuarded<QTableView> {
    Q_OBJECT

public:
    explicit TnvcxLookupDBGrid(TLookupListEdit& edit);

    /// Shows the records whose text starts so.
    void Load(const QString& beginning = {});

    int RowCount() const { return model()->rowCount(); }
    int RecNoAt(int row) const;

    /// 0 for none.
    int FocusedRecNo() const { return RecNoAt(currentIndex().row()); }
    void SetFocusedRecNo(int recNo);
    void MoveFocusBy(int rows);

    /// Of the focused row, as texts.
    QStringList FocusedValues() const;

    QSize sizeHint() const override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class TModel;

    void SizeColumns();
    void SortBy(int column);

    TLookupListEdit& FEdit;
    TModel* FModel;
    int FColumnsWidth = 0;
};

} // namespace korvale
