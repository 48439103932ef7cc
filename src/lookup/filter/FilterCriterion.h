#pragma once

// One row of the criteria area: a button that removes it, the column's caption, a comparison, and an editor for its
// value or two for a range.

#include "controls/base/EventGuard.h"
#include "dataaccess/filter/FilterStorage.h"

#include <QWidget>

#include <array>

class QHBoxLayout;

namespace korvale {

class TComboBox;
class TCustomEdit;
class TEditStyleController;
class TGridColumn;
class TVoFilterCriterion;
struct TGridFilter;

enum class TVoFilterChangeType {
    fctStructure, ///< A row was added or removed.
    fctComparison,
    fctValue,
};

using TVoFilterChangedEvent = std::function<void(QObject& sender, TVoFilterChangeType changeType)>;

/// For an owner that takes drops anywhere on a row. OnDragOver allows one by accepting the event.
struct TVoCriterionDragEvents {
    std::function<void(TVoFilterCriterion& sender, QDropEvent& drop)> OnDragDrop;
    std::function<void(TVoFilterCriterion& sender, QDragMoveEvent& drag)> OnDragOver;
};

class TVoFilterCriterion : public TGuarded<QWidget> {
    Q_OBJECT

public:
    /// A comparison that the data type does not offer gives "=". The style controller may be null.
    TVoFilterCriterion(QWidget* owner, const TVoStoredCriterion& criterion, const QString& displayName, int labelWidth,
        TEditStyleController* styleController, TVoCriterionDragEvents dragEvents = {});
    ~TVoFilterCriterion() override;

    const QString& FieldName() const { return FInitial.FieldName; }
    const QString& DisplayName() const { return FDisplayName; }
    TVoGenericDataType DataType() const { return FInitial.DataType; }
    TVoFilterValueCount ValueCount() const;

    TComboBox& ComparisonList() const { return *FComparisonList; }
    /// The second one exists only for a range.
    TCustomEdit* ValueEditor(int index) const { return FEditors.at(index); }

    /// With what has been typed so far. Empty while no comparison is selected.
    QString ToStorageString() const;

    /// Adds the criterion to a grid view's filter, a range as its two bounds. Always false.
    bool AddToGridFilter(const TGridColumn& column, TGridFilter& filter) const;

    TVoFilterChangedEvent OnFilterChanged;

Q_SIGNALS:
    void RemoveRequested();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void AddCloseButton();
    void AddLabel(int width);
    void AddComparisonList();
    void AddEditor(TCustomEdit& editor, int width);
    TCustomEdit* AddValueEditor(const QVariant& value);
    void WatchTyping(TCustomEdit& editor);
    void UpdateValueEditors();

    std::optional<TVoComparisonOperator> Comparison() const;
    std::optional<TVoStoredCriterion> Criterion() const;
    void ComparisonChanged();
    void ValueChanged(QObject& editor);
    void Report(QObject& sender, TVoFilterChangeType changeType);

    TVoStoredCriterion FInitial;
    QString FDisplayName;
    TEditStyleController* FStyleController;
    TVoCriterionDragEvents FDragEvents;
    QHBoxLayout* FRow;
    TComboBox* FComparisonList = nullptr;
    std::array<TCustomEdit*, 2> FEditors{};
    /// The storage string at the last report.
    QString FReported;
};

} // namespace korvale
