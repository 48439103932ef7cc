#pragma once

// The list in a check combo box's popup. It shows what it is given, and tells of a click on an item.

#include "lookup/checkcombo/CheckComboBoxProperties.h"

#include <QListWidget>

namespace korvale {

class TCheckList : public QListWidget {
public:
    explicit TCheckList(const TnvCustomCheckComboBoxProperties& properties);

    /// Shows the items that the properties list, with none highlighted.
    void Fill();
    void ShowChecks(const QStringList& checkedKeys);

    /// Nothing unless an enabled item is highlighted.
    std::optional<QString> HighlightedKey() const;

    /// Moves the highlight as the key asks; false for any other key.
    bool Navigate(const QKeyEvent& key);

    QSize sizeHint() const override;

    /// The item is the highlighted one by then.
    std::function<void()> OnItemClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseReleaseEvent(QMouseEvent*) override { }

private:
    const TnvCustomCheckComboBoxProperties& FProperties;
};

} // namespace korvale
