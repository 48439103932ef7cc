#include "platform/Excel.h"

namespace korvale {

std::unique_ptr<IExcelApplication> StartExcel()
{
    return nullptr;
}

} // namespace korvale
