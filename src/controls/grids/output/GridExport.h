#pragma once

// A grid view as an Excel file.

#include <QString>

namespace korvale {

class TGridModel;

/// The visible columns and all the rows that pass the filter, in their order, with every group expanded.
void ExportGridToExcel(const QString& fileName, TGridModel& model);

} // namespace korvale
