#pragma once

// Microsoft Excel, driven through automation on the user-interface thread. Operations that fail raise.

#include <QVariant>

#include <memory>

namespace korvale {

// Its first worksheet. Destroying it closes the workbook unsaved.
class IExcelWorkbook {
public:
    virtual ~IExcelWorkbook() = default;

    // Rows and columns count from 1. The empty format is the general one.
    virtual void SetCell(int row, int column, const QString& numberFormat, const QVariant& value) = 0;

    // Copies the cells from the first to this one to the clipboard.
    virtual void CopyRange(int lastRow, int lastColumn) = 0;
};

// Destroying it tells Excel to quit.
class IExcelApplication {
public:
    virtual ~IExcelApplication() = default;
    virtual std::unique_ptr<IExcelWorkbook> AddWorkbook() = 0;
};

// A hidden Excel with its alerts off; null where it does not start, and on every system but Windows.
std::unique_ptr<IExcelApplication> StartExcel();

} // namespace korvale
