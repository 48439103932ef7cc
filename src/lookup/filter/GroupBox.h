#pragma once

// The criteria area. It owns and stacks the rows, grows with them, and takes a cell that is dragged out of a lookup's
// grid. While it has no rows it says so.

#include "controls/skin/EditStyle.h"
#include "lookup/filter/FilterCriterion.h"

#include <QFrame>

class QVBoxLayout;

namespace korvale {

class TnvcxLabel;
class TVoGrid;

/// What the form around a criteria area does with a dropped cell, which is the grid's focused one.
class IDropHandler {
public:
    virtual void HandleGridDrop(TVoGrid& grid) = 0;

protected:
    ~IDropHandler() = default;
};

class TVoGroupBox : public TGuarded<QFrame>, public TStyledControl {
    Q_OBJECT

public:
    explicit TVoGroupBox(QWidget* parent = nullptr);

    /// The hint, or nothing once there are rows.
    QString Caption() const;

    TVoFilterCriterion& AddFilterCriterion(
        const TVoStoredCriterion& criterion, const QString& displayName, const TVoCriterionDragEvents& dragEvents = {});
    int FilterCriteriaCount() const { return int(FFilterCriteria.size()); }
    /// These two throw EListError for an index out of bounds.
    TVoFilterCriterion& GetFilterCriterion(int index) const;
    void RemoveCriterion(int index);
    int IndexOfFilterCriterion(const TVoFilterCriterion* criterion) const;
    void ClearCriterions();

    /// That of all the rows.
    QString ToStorageString() const;

    /// The width of the caption in the rows that are added from now on.
    int MaxLabelWidth = 0;
    TVoFilterChangedEvent OnFilterChanged;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Report(QObject& sender, TVoFilterChangeType changeType) const;

    QVBoxLayout* FColumn;
    TnvcxLabel* FHint;
    QList<TVoFilterCriterion*> FFilterCriteria;
};

} // namespace korvale
