#pragma once

// What an editor in a cell knows of the grid or tree around it.

class QKeyEvent;

namespace korvale {

class TCustomEdit;

class IEditSite {
public:
    virtual ~IEditSite() = default;

    /// A key that the editor did not use. Accepts it if it ends the editing or moves to another cell.
    virtual void CellKeyDown(TCustomEdit& editor, QKeyEvent& key) = 0;

    /// The editor's value is to go into the cell.
    virtual void CellValuePosted(TCustomEdit& editor) = 0;

    /// The focus has left the editor, whose value is valid and posted.
    virtual void CellExited(TCustomEdit& editor) = 0;
};

} // namespace korvale
