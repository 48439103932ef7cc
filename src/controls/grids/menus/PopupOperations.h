#pragma once

// What the menu of a grid's cells offers. Each operation acts on the view that the menu was opened on.

#include <QKeySequence>
#include <QMenu>

#include <functional>
#include <memory>

namespace korvale {

class TnvcxGridDBTableView;

class TGridPopupOperation {
public:
    virtual ~TGridPopupOperation() = default;

    virtual QString Caption() const = 0;
    virtual void Execute(TnvcxGridDBTableView& hitView) = 0;
    virtual bool IsVisible(const TnvcxGridDBTableView& /*hitView*/) const { return true; }
    /// The item shows as pressed.
    virtual bool GetDown() const { return false; }
    /// The menu is about to show the item.
    virtual void Prepare(const TnvcxGridDBTableView& /*hitView*/) { }
};

class TnvcxPopupGridMode final : public TGridPopupOperation {
public:
    QString Caption() const override;
    void Execute(TnvcxGridDBTableView& hitView) override;
    bool GetDown() const override { return FChecked; }
    void Prepare(const TnvcxGridDBTableView& hitView) override;
    void SetChecked(bool checked) { FChecked = checked; }

private:
    bool FChecked = false;
};

class TnvcxPopupExport2Excel final : public TGridPopupOperation {
public:
    QString Caption() const override;
    void Execute(TnvcxGridDBTableView& hitView) override;
};

class TnvcxPopupCalculator final : public TGridPopupOperation {
public:
    QString Caption() const override;
    void Execute(TnvcxGridDBTableView& hitView) override;
};

class TnvcxPopupPrint final : public TGridPopupOperation {
public:
    QString Caption() const override;
    void Execute(TnvcxGridDBTableView& hitView) override;
};

class TnvcxPopupFilterEx final : public TGridPopupOperation {
public:
    QString Caption() const override;
    void Execute(TnvcxGridDBTableView& hitView) override;
    bool IsVisible(const TnvcxGridDBTableView& hitView) const override;
};

/// An operation that the commerce module carries out; its hook tells them apart by class.
class TModulePopupOperation : public TGridPopupOperation {
public:
    void Execute(TnvcxGridDBTableView& hitView) override;
};

class TnvcxPopupVXSales final : public TModulePopupOperation {
public:
    QString Caption() const override { return QStringLiteral("Prodaja"); }
};

class TnvcxPopupVXPurch final : public TModulePopupOperation {
public:
    QString Caption() const override { return QStringLiteral("Nabava"); }
};

class TnvcxPopupVXStock final : public TModulePopupOperation {
public:
    QString Caption() const override { return QStringLiteral("Zaloga"); }
};

/// Empty until the host or another module sets them.
struct TGridPopupHooks {
    std::function<void(TnvcxGridDBTableView& view)> GridModeChanged;
    std::function<void(TnvcxGridDBTableView& view)> Calculator;
    std::function<void(TGridPopupOperation& operation, TnvcxGridDBTableView& view)> ModuleOperation;
};

TGridPopupHooks& GridPopupHooks();

/// One of each of the eight, in the order above.
const QList<TGridPopupOperation*>& GridPopupOperations();

/// Ctrl+E, for the forms that offer these operations.
QKeySequence GridOperationShortCut();

std::unique_ptr<QMenu> CreateGridPopupMenu(
    TnvcxGridDBTableView& view, const QList<TGridPopupOperation*>& operations = GridPopupOperations());

/// Makes that the context menu of the view's cells.
void AttachGridPopupMenu(
    TnvcxGridDBTableView& view, const QList<TGridPopupOperation*>& operations = GridPopupOperations());

} // namespace korvale
