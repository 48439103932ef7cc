#pragma once

// A tree of nodes with columns, which always has a selected node while it has the focus.

#include "controls/base/Color.h"
#include "controls/base/ControlTypes.h"
#include "controls/base/EventGuard.h"

#include <QTreeWidget>

namespace korvale {

struct TNodeStyle {
    TColor Color;
    TColor TextColor;
    QFont Font;
};

class TnvcxTreeList : public TGuarded<QTreeWidget>, public TComponentFlags {
    Q_OBJECT

public:
    explicit TnvcxTreeList(QWidget* parent = nullptr);

    std::function<void(TnvcxTreeList& sender)> OnChange;

    /// Called last whenever another node gets the focus.
    std::function<void(TnvcxTreeList& sender)> OnEventLog;

    /// Whether that also counts as a change.
    bool AddOnChangeToOnFocusedNodeChanged = true;

    /// Optional: how a node is painted. Must not throw.
    std::function<TNodeStyle(const QTreeWidgetItem& node)> OnGetContentStyle;

    /// Of the line under each node.
    TColor GridLineColor = clNone;

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void DoChange();
};

} // namespace korvale
