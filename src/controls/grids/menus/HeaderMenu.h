#pragma once

// The menus of a table view's header.

#include <QMenu>

#include <functional>
#include <memory>
#include <optional>

namespace korvale {

class TGridColumn;
class TnvcxGridDBTableView;

/// Sorting, grouping, footers, alignment and the choice of columns. Without a column, what concerns the whole view.
std::unique_ptr<QMenu> CreateHeaderMenu(TnvcxGridDBTableView& view, TGridColumn* column);

/// The column's values, of which the user picks the one to filter by.
std::unique_ptr<QMenu> CreateColumnFilterMenu(TnvcxGridDBTableView& view, TGridColumn& column);

/// An item whose action may throw. It has a check mark if `checked` has a value.
QAction& AddMenuItem(
    QMenu& menu, const QString& caption, std::function<void()> action, std::optional<bool> checked = {});

/// Shows a menu at a point on the screen, and frees it once it has closed.
void PopUp(std::unique_ptr<QMenu> menu, const QPoint& point);

} // namespace korvale
