/*
 * Tells which switches the host program was started with, by comparing whole arguments after
 * trimming them.
 */
#include "common/settings/ParamRead.h"

#include "platform/Text.h"

#include <algorithm>

namespace korvale {

TnvParamRead::TnvParamRead(QStringList arguments)
    : FArguments(std::move(arguments))
{
}

bool TnvParamRead::IsAutotest() const
{
    return Has(u"/AUTOTEST");
}

TnvParamReadAtLog TnvParamRead::IsAutotestLog() const
{
    // In the order of the fields FSkinControls, FORM and FSQL. Each kind needs an argument of its
    // own: "/AUTOTESTLOG=SQL" sets FSQL alone.
    return {Has(u"/AUTOTESTLOG=SKINC"), Has(u"/AUTOTESTLOG=ORM"), Has(u"/AUTOTESTLOG=SQL")};
}

bool TnvParamRead::IsDebuggerLog() const
{
    return Has(u"/WINDBG") || Has(u"-WINDBG");
}

bool TnvParamRead::Has(QStringView argument) const
{
    return std::ranges::any_of(
        FArguments, [&](const QString& given) { return SameText(TrimmedView(given), argument); });
}

const TnvParamRead& GetParamRead()
{
    // The arguments are read once, at the first call.
    static const TnvParamRead reader;
    return reader;
}

bool IsAutotestParam()
{
    return GetParamRead().IsAutotest();
}

} // namespace korvale
