#pragma once

// One column of a grid view: which field it shows, and how. What is not set follows the field.

#include "controls/editors/EditProperties.h"
#include "dataset/Field.h"

namespace korvale {

class TGridModel;

enum class TSortOrder { soNone, soAscending, soDescending };
enum class TSummaryKind { skNone, skSum, skCount };

class TGridColumn final : public QObject {
    Q_OBJECT

public:
    /// Columns are made by their model: see TGridModel::CreateColumn.
    TGridColumn(TGridModel& model, QString fieldName);

    /// The column that was last given these properties; null when there is none.
    static TGridColumn* Of(const TEditProperties& properties);

    TGridModel& Model() const { return FModel; }
    const QString& FieldName() const { return FFieldName; }
    /// Null while the dataset lacks it.
    TField* Field() const;

    QString Caption() const;
    void SetCaption(const QString& caption) { Change(FCaption, caption); }
    /// In pixels.
    int Width() const;
    void SetWidth(int width);
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible) { Change(FVisible, visible); }
    Qt::Alignment Alignment() const;
    void SetAlignment(Qt::Alignment alignment) { Change(FAlignment, alignment); }
    /// A mask for numbers or dates.
    QString DisplayFormat() const;
    void SetDisplayFormat(const QString& format) { Change(FDisplayFormat, format); }
    /// Null for the editor that suits the field's type.
    const std::shared_ptr<TEditProperties>& Properties() const { return FProperties; }
    void SetProperties(std::shared_ptr<TEditProperties> properties);
    /// Whether the user may change its cells.
    bool Editing() const { return FEditing; }
    void SetEditing(bool editing) { Change(FEditing, editing); }
    /// What the footers show: unless set, the sum of a column of fractions or amounts.
    TSummaryKind Summary() const;
    void SetSummary(TSummaryKind kind) { Change(FSummary, std::optional(kind)); }
    /// The caption of its band, in a banded view.
    const QString& Band() const { return FBand; }
    void SetBand(const QString& band) { Change(FBand, band); }

    /// The position from the left, hidden columns included.
    int Index() const;
    void SetIndex(int index);

    TSortOrder SortOrder() const { return FSortOrder; }
    /// A column that was not sorted becomes the last sort key.
    void SetSortOrder(TSortOrder order);
    /// -1 when not sorted.
    int SortIndex() const;

    /// -1 when the rows are not grouped by it.
    int GroupIndex() const;
    void SetGrouped(bool grouped);

    /// The text of the record that the dataset's fields show.
    QString DisplayText() const;
    /// Any value in the column's format.
    QString FormatValue(const QVariant& value) const;

private:
    friend class TGridModel;

    template <typename T>
    void Change(T& setting, const T& value)
    {
        if (std::exchange(setting, value) != value)
            Changed();
    }
    void Changed();

    TGridModel& FModel;
    QString FFieldName;
    QString FCaption;
    QString FDisplayFormat;
    QString FBand;
    std::shared_ptr<TEditProperties> FProperties;
    std::optional<TSummaryKind> FSummary;
    Qt::Alignment FAlignment;
    TSortOrder FSortOrder = TSortOrder::soNone;
    int FWidth = 0;
    bool FVisible = true;
    bool FEditing = true;
};

using TGridColumns = QList<TGridColumn*>;

inline constexpr int MinGridColumnWidth = 20;

} // namespace korvale
