#include "component/nvdatabase/ParamsInterface.h"

#include "component/nvdatabase/StoredProc.h"
#include "platform/Text.h"

namespace korvale {

namespace {

constexpr QStringView ResultName = u"RESULT";

QString StoredName(const QString& name)
{
    return SameText(name, u"RETURN_VALUE") ? ResultName.toString() : name;
}

} // namespace

TnvParamsInterface::TnvParamsInterface(TnvStoredProc& storedProc)
    : FStoredProc(storedProc)
{
}

int TnvParamsInterface::Count() const
{
    return FStoredProc.Params().Count();
}

TParam& TnvParamsInterface::Items(int index) const
{
    TParams& params = FStoredProc.Params();
    return params[index > 0 && !SameText(params[0].Name(), ResultName) ? index - 1 : index];
}

TParam& TnvParamsInterface::ParamByName(const QString& name) const
{
    return FStoredProc.ParamByName(StoredName(name));
}

TParam* TnvParamsInterface::FindParam(const QString& name) const
{
    return FStoredProc.FindParam(StoredName(name));
}

} // namespace korvale
