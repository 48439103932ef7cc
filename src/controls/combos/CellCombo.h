#pragma once

// How a drop-down editor behaves in a grid's cell: the wheel scrolls the grid while the list is closed, and a key that
// closes the list goes on to the grid as if the list had been closed already.

#include "controls/base/Keys.h"
#include "controls/combos/DropDownEdit.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace korvale {

enum class TClosingKeys { ckEnter, ckEnterAndTab };

template <typename TEdit, TClosingKeys closingKeys>
class TCellCombo : public TEdit {
public:
    using TEdit::TEdit;

    /// From a close-up handler it also keeps the closing key from the grid.
    void Undo() override
    {
        TEdit::Undo();
        FWasUndone = true;
    }

protected:
    void MouseWheel(QWheelEvent& wheel) override
    {
        if (!this->IsInplace() || this->DroppedDown())
            TEdit::MouseWheel(wheel);
    }

    void KeyDown(QKeyEvent& key) override
    {
        QAbstractItemView* grid = this->SiteView();
        const bool closesList = grid && this->DroppedDown()
            && (IsEnterKey(key) || (closingKeys == TClosingKeys::ckEnterAndTab && IsTabKey(key)));
        const int column = grid ? grid->currentIndex().column() : -1;
        FWasUndone = false;
        TEdit::KeyDown(key);
        if (!closesList || FWasUndone)
            return;

        if (grid->currentIndex().column() < column)
            grid->setCurrentIndex(grid->currentIndex().siblingAtColumn(column));
        key.ignore();
        TEdit::KeyDown(key);
    }

private:
    bool FWasUndone = false;
};

} // namespace korvale
