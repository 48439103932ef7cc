#include "controls/combos/ListEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace korvale {

using enum TDropDownListStyle;

namespace {

constexpr int RowPadding = 4;
constexpr quint64 SearchPause = 1000;

template <typename TPredicate>
int FindItem(const TListEditProperties& properties, TPredicate matches)
{
    for (int index = 0; index < properties.ItemCount(); ++index) {
        if (matches(index))
            return index;
    }
    return -1;
}

class TItemDelegate : public QStyledItemDelegate {
public:
    explicit TItemDelegate(TListEdit& edit)
        : QStyledItemDelegate(&edit)
        , FEdit(edit)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const TListEditProperties& properties = FEdit.Properties();
        QSize size = QStyledItemDelegate::sizeHint(option, index) + QSize(2 * RowPadding, RowPadding);
        if (properties.ItemHeight > 0)
            size.setHeight(properties.ItemHeight);
        if (properties.OnMeasureItem)
            Guarded([&] { properties.OnMeasureItem(index.row(), size.rheight()); });
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item = option;
        item.state |= QStyle::State_Active;
        if (FEdit.Properties().OnDrawItem)
            Guarded([&] { FEdit.Properties().OnDrawItem(*painter, index.row(), item); });
        else
            QStyledItemDelegate::paint(painter, item, index);
    }

private:
    TListEdit& FEdit;
};

class TPopupList : public QListWidget {
public:
    explicit TPopupList(TListEdit& edit)
        : FEdit(edit)
    {
        setFrameShape(NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setMouseTracking(true);
        setItemDelegate(new TItemDelegate(edit));
        connect(this, &QListWidget::itemEntered, this, qOverload<QListWidgetItem*>(&QListWidget::setCurrentItem));
    }

    QSize sizeHint() const override
    {
        const int rows = std::min(count(), std::max(1, FEdit.Properties().DropDownRows));
        QSize size(sizeHintForColumn(0) + (rows < count() ? verticalScrollBar()->sizeHint().width() : 0), 0);
        for (int row = 0; row < rows; ++row)
            size.rheight() += sizeHintForRow(row);
        return size.expandedTo({0, fontMetrics().height()});
    }

protected:
    // Also the release of the press that opened the list, if the mouse was dragged here.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QListWidget::mouseReleaseEvent(event);
        QListWidgetItem* item = viewport()->rect().contains(event->pos()) ? itemAt(event->pos()) : nullptr;
        if (!item || event->button() != Qt::LeftButton)
            return;
        setCurrentItem(item);
        Guarded([this] { FEdit.CloseUp(TCloseUpReason::crEnter); });
    }

private:
    TListEdit& FEdit;
};

} // namespace

void TListEditProperties::Assign(const TEditProperties& source)
{
    using T = TListEditProperties;
    TDropDownEditProperties::Assign(source);
    CopyFrom(source, &T::DropDownListStyle, &T::DropDownRows, &T::ItemHeight, &T::Revertable, &T::OnDrawItem,
        &T::OnMeasureItem);
}

int TListEditProperties::IndexOfValue(const QVariant& value) const
{
    return FindItem(*this, [&](int index) { return VarSameValue(ItemValue(index), value); });
}

int TListEditProperties::IndexOfText(const QString& text) const
{
    for (const Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        const int whole = FindItem(*this, [&](int index) { return ItemText(index).compare(text, sensitivity) == 0; });
        if (whole >= 0 || text.isEmpty())
            return whole;
    }
    return FindItem(*this, [&](int index) { return ItemText(index).startsWith(text, Qt::CaseInsensitive); });
}

std::optional<QVariant> TListEditProperties::ParseText(const QString& text) const
{
    if (*DropDownListStyle == lsEditList)
        return text;
    if (const int index = IndexOfText(text); index >= 0)
        return ItemValue(index);
    return text.isEmpty() ? std::optional(Null()) : std::nullopt;
}

TListEdit::TListEdit(std::shared_ptr<TListEditProperties> properties, QWidget* parent)
    : TDropDownEdit(std::move(properties), parent)
{
    TListEdit::PropertiesChanged();
}

bool TListEdit::IsTextEditable() const
{
    return !ReadOnly() && *Properties().DropDownListStyle != lsFixedList;
}

void TListEdit::PropertiesChanged()
{
    TDropDownEdit::PropertiesChanged();
    InnerEdit().setCursor(IsTextEditable() ? Qt::IBeamCursor : Qt::ArrowCursor);
    if (!EditModified() && !VarIsEmptyOrNull(EditValue()))
        ShowEditValue();
}

int TListEdit::ItemIndex() const
{
    const bool isPicked = FPickedIndex >= 0 && FPickedIndex < Properties().ItemCount()
        && VarSameValue(Properties().ItemValue(FPickedIndex), EditValue());
    return isPicked ? FPickedIndex : Properties().IndexOfValue(EditValue());
}

void TListEdit::SetItemIndex(int index)
{
    FPickedIndex = index;
    SetEditValue(index >= 0 && index < Properties().ItemCount() ? Properties().ItemValue(index) : ClearValue());
}

QListWidget& TListEdit::List()
{
    if (!FList) {
        FList = new TPopupList(*this);
        PopupWindow().SetPopupControl(FList);
    }
    return *FList;
}

void TListEdit::DoInitPopup()
{
    TDropDownEdit::DoInitPopup();
    List().clear();
    List().setIconSize(Properties().ListImageSize());
    for (int index = 0; index < Properties().ItemCount(); ++index)
        new QListWidgetItem(Properties().ItemImage(index, true), Properties().ItemText(index), &List());
    List().setCurrentRow(EditModified() ? Properties().IndexOfText(Text()) : ItemIndex());
}

void TListEdit::DoTextEdited()
{
    if (DroppedDown())
        List().setCurrentRow(Properties().IndexOfText(Text()));
}

void TListEdit::TakePopupValue()
{
    PickItem(List().currentRow());
}

void TListEdit::PickItem(int index)
{
    if (index < 0 || index >= Properties().ItemCount() || ReadOnly() || (index == ItemIndex() && !EditModified()))
        return;
    FPickedIndex = index;
    PickValidated(Properties().ItemValue(index));
}

int TListEdit::HighlightedItem()
{
    return DroppedDown() ? List().currentRow() : ItemIndex();
}

void TListEdit::MoveTo(int index)
{
    if (DroppedDown())
        List().setCurrentRow(index);
    else
        PickItem(index);
}

void TListEdit::MoveBy(int rows)
{
    const int count = Properties().ItemCount();
    if (count == 0)
        return;
    const int from = HighlightedItem();
    const bool goesRound = Properties().Revertable && from >= 0 && std::abs(rows) == 1;
    MoveTo(goesRound ? (from + rows + count) % count : std::clamp(from + rows, 0, count - 1));
}

void TListEdit::Search(const QKeyEvent& key)
{
    if (key.timestamp() - std::exchange(FSearchTime, key.timestamp()) > SearchPause)
        FSearchText.clear();
    FSearchText += key.text();
    if (Properties().IndexOfText(FSearchText) < 0)
        FSearchText = key.text();
    if (const int index = Properties().IndexOfText(FSearchText); index >= 0)
        MoveTo(index);
}

void TListEdit::KeyDown(QKeyEvent& key)
{
    TDropDownEdit::KeyDown(key);
    if (key.isAccepted())
        return;
    const int page = std::max(1, Properties().DropDownRows - 1);
    const QHash<int, int> steps{{Qt::Key_Up, -1}, {Qt::Key_Down, 1}, {Qt::Key_PageUp, -page}, {Qt::Key_PageDown, page}};
    const bool isTyping = !key.text().isEmpty() && key.text()[0].isPrint() && key.modifiers() != Qt::AltModifier;

    // In a cell the arrows of a closed list belong to the grid.
    if (steps.contains(key.key()) && (DroppedDown() || !IsInplace()))
        MoveBy(steps[key.key()]);
    else if (isTyping && !IsTextEditable())
        Search(key);
    else
        return;
    key.accept();
}

void TListEdit::MouseWheel(QWheelEvent& wheel)
{
    if (!Focused() || wheel.angleDelta().y() == 0)
        return;
    MoveBy(wheel.angleDelta().y() > 0 ? -1 : 1);
    wheel.accept();
}

} // namespace korvale
