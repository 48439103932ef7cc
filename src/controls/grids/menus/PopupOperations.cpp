/*
 * Builds the context menu of a grid's cells and carries out the chosen items. The operations are
 * shared static objects without a view of their own, so the menu passes its view to Prepare,
 * IsVisible and Execute. The grid mode item does its work on the view itself, export, print and
 * filter hand over to other units, and the calculator and commerce items go to hooks, doing
 * nothing while their hook is empty.
 */
#include "controls/grids/menus/PopupOperations.h"

#include "common/ui/UserInterface.h"
#include "controls/grids/menus/GridFilterDialog.h"
#include "controls/grids/menus/HeaderMenu.h"
#include "controls/grids/output/GridExport.h"
#include "controls/grids/output/GridReport.h"
#include "controls/grids/table/TableView.h"
#include "controls/skin/GridModeRegistry.h"
#include "platform/Literals.h"

#include <QFileDialog>

namespace korvale {

QString TnvcxPopupGridMode::Caption() const
{
    return u"Tabelarični način"_s;
}

void TnvcxPopupGridMode::Prepare(const TnvcxGridDBTableView& hitView)
{
    // The registry has to know of a view that its form put into grid mode, or the first toggle would change nothing.
    SetGridModeView(hitView, hitView.GridMode());
    SetChecked(hitView.GridMode());
}

// The new state is the opposite of what the registry holds, not of what the view reports, so
// Prepare must have run for this view first. Registry and data controller are then switched
// together.
void TnvcxPopupGridMode::Execute(TnvcxGridDBTableView& hitView)
{
    const bool wasOn = IsGridModeView(hitView);
    SetGridModeView(hitView, !wasOn);
    hitView.DataController().SetGridMode(!wasOn);
    // Column filtering is the reverse of grid mode: entering (wasOn false) turns it off, leaving
    // turns it on.
    hitView.SetOption(&TTableViewOptions::ColumnFiltering, wasOn);
    // Asks the view again, as its data controller has just been switched.
    if (hitView.GridMode())
        hitView.SetOption(&TTableViewOptions::GroupByBox, false);
    if (GridPopupHooks().GridModeChanged)
        GridPopupHooks().GridModeChanged(hitView);
}

QString TnvcxPopupExport2Excel::Caption() const
{
    return u"Excel"_s;
}

void TnvcxPopupExport2Excel::Execute(TnvcxGridDBTableView& hitView)
{
    QFileDialog dialog(hitView.window(), {}, {}, u"Excel files (*.xls)"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(u"xls"_s);
    // Cancelling the dialog ends here, before a file is written or the busy cursor shows.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TBusyCursor busy;
    ExportGridToExcel(dialog.selectedFiles().value(0), hitView.DataController());
}

QString TnvcxPopupCalculator::Caption() const
{
    return u"Kalkulator"_s;
}

void TnvcxPopupCalculator::Execute(TnvcxGridDBTableView& hitView)
{
    if (GridPopupHooks().Calculator)
        GridPopupHooks().Calculator(hitView);
}

QString TnvcxPopupPrint::Caption() const
{
    return u"Izpis"_s;
}

void TnvcxPopupPrint::Execute(TnvcxGridDBTableView& hitView)
{
    TGridReport(hitView.DataController(), hitView.Options().Footer).Preview(hitView.window());
}

QString TnvcxPopupFilterEx::Caption() const
{
    return u"Napredni filter"_s;
}

void TnvcxPopupFilterEx::Execute(TnvcxGridDBTableView& hitView)
{
    RunFilterDialog(hitView);
}

bool TnvcxPopupFilterEx::IsVisible(const TnvcxGridDBTableView& hitView) const
{
    // Grid mode takes the item out of the menu altogether.
    return !hitView.GridMode();
}

void TModulePopupOperation::Execute(TnvcxGridDBTableView& hitView)
{
    if (GridPopupHooks().ModuleOperation)
        GridPopupHooks().ModuleOperation(*this, hitView);
}

TGridPopupHooks& GridPopupHooks()
{
    static TGridPopupHooks hooks;
    return hooks;
}

const QList<TGridPopupOperation*>& GridPopupOperations()
{
    // The list below points into this tuple, so both are static. Their order is the order of the
    // menu.
    static std::tuple<TnvcxPopupGridMode, TnvcxPopupExport2Excel, TnvcxPopupCalculator, TnvcxPopupPrint,
        TnvcxPopupFilterEx, TnvcxPopupVXSales, TnvcxPopupVXPurch, TnvcxPopupVXStock>
        instances;
    static const auto operations =
        std::apply([](auto&... each) { return QList<TGridPopupOperation*>{&each...}; }, instances);
    return operations;
}

QKeySequence GridOperationShortCut()
{
    return QKeyCombination(Qt::ControlModifier, Qt::Key_E);
}

std::unique_ptr<QMenu> CreateGridPopupMenu(TnvcxGridDBTableView& view, const QList<TGridPopupOperation*>& operations)
{
    auto menu = std::make_unique<QMenu>(&view);
    for (TGridPopupOperation* operation : operations) {
        // Prepare has to precede GetDown, which for the grid mode item returns what Prepare stored
        // from this view.
        operation->Prepare(view);
        if (operation->IsVisible(view)) {
            AddMenuItem(
                *menu, operation->Caption(), [operation, &view] { operation->Execute(view); },
                operation->GetDown() ? std::optional(true) : std::nullopt);
        }
    }
    return menu;
}

void AttachGridPopupMenu(TnvcxGridDBTableView& view, const QList<TGridPopupOperation*>& operations)
{
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    // The view is also the context of the connection, which therefore ends with it. The list is
    // copied but its operations are not, so they must outlive the view.
    QObject::connect(&view, &QWidget::customContextMenuRequested, &view,
        GuardedSlot<const QPoint&>([&view, operations](const QPoint& point) {
            // A new menu for each request keeps check marks and visibility up to date.
            PopUp(CreateGridPopupMenu(view, operations), view.viewport()->mapToGlobal(point));
        }));
}

} // namespace korvale
