#pragma once

// A tree of nodes with columns, which always has a selected node while it has the focus.

#include "controls/base/ControlTypes.h"
#include "controls/base/EventGuard.h"

#include <QTreeWidget>

namespace korvale {

class TnvcxTreeList : public TGuarded<QTreeWidget>, public TComponentFlags {
    Q_OBJECT

public:
    explicit TnvcxTreeList(QWidget* parent = nullptr);

    std::function<void(TnvcxTreeList& sender)> OnChange;

    /// Called last whenever another node gets the focus.
    std::function<void(TnvcxTreeList& sender)> OnEventLog;

    /// Whether that also counts as a change.
    bool AddOnChangeToOnFocusedNodeChanged = true;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void DoChange();
};

} // namespace korvale
