/*
 * Runs the combo box over a lookup list: opens the dataset, fills the grid, and turns keys, wheel
 * and picks into values. The grid and the properties share record numbers, so a highlighted row
 * leads straight to its key in PickRecord(). Typed text steers the grid only while the list is
 * down. The dataset must be open before rows are looked up, hence the calls that prepare it first.
 */
#include "lookup/codelists/LookupListEdit.h"

#include "component/nvdatabase/functions/DbFunctions.h"
#include "lookup/codelists/LookupDBGrid.h"

#include <QKeyEvent>

namespace korvale {

namespace {

bool IsTyping(const QKeyEvent& key)
{
    // Compares the modifiers as a whole, so Ctrl or Alt alone is no typing, but both together are,
    // as AltGr reports itself on Windows.
    return !key.text().isEmpty() && key.text()[0].isPrint() && key.modifiers() != Qt::AltModifier
        && key.modifiers() != Qt::ControlModifier;
}

} // namespace

TLookupListEdit::TLookupListEdit(std::shared_ptr<TLookupListProperties> properties, QWidget* parent)
    : TDropDownEdit(std::move(properties), parent)
{
    TLookupListEdit::PropertiesChanged();
}

TnvcxLookupDBGrid& TLookupListEdit::Grid()
{
    if (!FGrid) {
        FGrid = new TnvcxLookupDBGrid(*this);
        PopupWindow().SetPopupControl(FGrid);
    }
    return *FGrid;
}

void TLookupListEdit::PrepareList()
{
    OpenDataSet(Properties().ListDataSet());
}

bool TLookupListEdit::IsTextEditable() const
{
    return !ReadOnly() && *Properties().DropDownListStyle != TDropDownListStyle::lsFixedList;
}

// A pasted text is checked against the list too, which may never have dropped down.
bool TLookupListEdit::CanModify()
{
    // No key field means that the list is still closed or incomplete.
    if (!ReadOnly() && !Properties().ListField(Properties().KeyFieldNames))
        PrepareList();
    return TDropDownEdit::CanModify();
}

void TLookupListEdit::PropertiesChanged()
{
    TDropDownEdit::PropertiesChanged();
    if (DroppedDown())
        FillGrid();
    // Text that the user is still typing is not overwritten.
    if (!EditModified() && !VarIsEmptyOrNull(EditValue()))
        ShowEditValue();
}

void TLookupListEdit::InternalSetEditValue(const QVariant& value)
{
    // Without SyncMode the search is spared, and 0 leaves the dataset where it is. So does a
    // record that is being edited.
    const int recNo = Properties().ListOptions.SyncMode ? Properties().FindKey(value) : 0;
    if (TDataSet* list = Properties().ListDataSet(); recNo > 0 && !list->IsEditing() && list->RecNo() != recNo)
        list->SetRecNo(recNo);
    TDropDownEdit::InternalSetEditValue(value);
}

void TLookupListEdit::DoInitPopup()
{
    PrepareList();
    TDropDownEdit::DoInitPopup();
    FillGrid();
}

void TLookupListEdit::FillGrid()
{
    const TLookupListProperties& properties = Properties();
    // Only typed text filters. Opened on an unedited "Abel", the list shows all rows with that
    // record highlighted.
    Grid().Load(EditModified() && properties.IncrementalFiltering ? Text() : QString());
    Grid().SetFocusedRecNo(EditModified() ? properties.FindText(Text(), true) : properties.FindKey(EditValue()));
}

void TLookupListEdit::DoTextEdited()
{
    if (!DroppedDown())
        return;
    FillGrid();
    // The number of rows may have changed, and with it the size of the popup.
    PopupWindow().Place();
}

void TLookupListEdit::TakePopupValue()
{
    PickRecord(Grid().FocusedRecNo());
}

void TLookupListEdit::PickRecord(int recNo)
{
    if (recNo == 0 || ReadOnly())
        return;
    const QVariant key = Properties().KeyAt(recNo);
    // Picking the current value again does nothing, unless edited text has to give way to it.
    if (EditModified() || !VarSameValue(key, EditValue()))
        PickValidated(key);
}

void TLookupListEdit::MoveBy(int rows)
{
    if (DroppedDown()) {
        Grid().MoveFocusBy(rows);
        return;
    }
    OpenDataSet(Properties().ListDataSet());
    // Without a current record FindKey() gives 0, so one step down picks record 1. From 3 of 5, a
    // page of 7 ends at 5.
    if (const int count = Properties().RecordCount())
        PickRecord(std::clamp(Properties().FindKey(EditingValue()) + rows, 1, count));
}

void TLookupListEdit::KeyDown(QKeyEvent& key)
{
    TDropDownEdit::KeyDown(key);
    if (key.isAccepted())
        return;
    // One row less than is visible, so a row of the last page stays in sight; at least 1.
    const int page = std::max(1, Properties().DropDownRows - 1);
    const QHash<int, int> steps{{Qt::Key_Up, -1}, {Qt::Key_Down, 1}, {Qt::Key_PageUp, -page}, {Qt::Key_PageDown, page}};

    // In a cell the arrows of a closed list belong to the grid.
    if (steps.contains(key.key()) && (DroppedDown() || !IsInplace())) {
        MoveBy(steps[key.key()]);
        key.accept();
    } else if (IsTyping(key) && !ReadOnly() && Properties().ListDataSet()) {
        DropDown();
        // An editable text takes the character itself and needs no search here. In a fixed list
        // the character jumps to the first record that matches.
        if (const int recNo = IsTextEditable() ? 0 : Properties().FindText(key.text(), true))
            Grid().SetFocusedRecNo(recNo);
    }
}

void TLookupListEdit::MouseWheel(QWheelEvent& wheel)
{
    // An editor without the focus does not change its value when the wheel turns over it.
    if (!Focused() || wheel.angleDelta().y() == 0)
        return;
    MoveBy(wheel.angleDelta().y() > 0 ? -1 : 1);
    wheel.accept();
}

} // namespace korvale
