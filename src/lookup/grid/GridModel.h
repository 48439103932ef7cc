#pragma once

// The shape of a result grid: its columns, how many rows were announced, and how many of those the provider has.

#include "dataaccess/provider/DataProvider.h"
#include "lookup/grid/Grid.h"

#include <QAbstractTableModel>

namespace korvale {

class TVoGridModel : public QAbstractTableModel {
public:
    TVoGridModel(TVoDataProvider& provider, QObject* parent);

    const QList<TVoInternalColumnInfo>& Columns() const { return FColumns; }
    /// With as many columns as before, their places and widths stay.
    void SetColumns(const QList<TVoInternalColumnInfo>& columns);
    void ResolveFields();

    void SetNodeCount(int count);
    void Clear();
    void AddArrivedRows(int lastRowIndex, int rows, bool isDistinct);

    int RecNoOf(int node) const;
    TVoGridCell Cell(int node, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : FNodeCount; }
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    TVoDataProvider& FProvider;
    QList<TVoInternalColumnInfo> FColumns;
    int FNodeCount = 0;
    int FArrivedCount = 0;
    int FDistinctNode = TVoGrid::NoNode;
};

} // namespace korvale
