#pragma once

// Ctrl+C in a table view: copies the selected rows, or else the focused one, under a line of captions.
// Where Excel starts they go through a hidden workbook, so that numbers and dates keep their types when pasted.

#include "platform/Excel.h"

class QKeyEvent;

namespace korvale {

class TnvcxGridTableController;

/// The copying operations never throw, and tell whether the clipboard holds a text afterwards.
class InvCopyGridToClipboard {
public:
    virtual ~InvCopyGridToClipboard() = default;

    virtual bool CopyToExcelAndBack(const TnvcxGridTableController& controller) = 0;
    virtual bool CopyDelimited(const TnvcxGridTableController& controller, const QString& delimiter,
        const QString& lineBreak, QChar quote) = 0;

    /// Copies on Ctrl+C and Ctrl+Insert, and accepts the key if that succeeds.
    virtual void OnKeyDown(const TnvcxGridTableController& controller, QKeyEvent& key) = 0;
};

class TnvCopyGridToClipboard final : public InvCopyGridToClipboard {
public:
    using TExcelStarter = std::unique_ptr<IExcelApplication> (*)();

    explicit TnvCopyGridToClipboard(TExcelStarter startExcel = StartExcel);

    bool CopyToExcelAndBack(const TnvcxGridTableController& controller) override;
    bool CopyDelimited(const TnvcxGridTableController& controller, const QString& delimiter, const QString& lineBreak,
        QChar quote) override;
    void OnKeyDown(const TnvcxGridTableController& controller, QKeyEvent& key) override;

private:
    bool PrepareExcel();

    TExcelStarter FStartExcel;
    std::unique_ptr<IExcelApplication> FExcelApp;
    /// Stays open until the next copy, since Excel renders the clipboard from it on demand.
    std::unique_ptr<IExcelWorkbook> FExcelWorkBookRef;
    bool FExcelAppFailed = false;
};

/// Released, and Excel with it, when the application object goes.
std::shared_ptr<InvCopyGridToClipboard> GetCopyGridToClipboard();

} // namespace korvale
