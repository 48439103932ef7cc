#include "lookup/codelists/LookupType.h"

#include "dataaccess/source/DataSourceList.h"
#include "platform/Literals.h"

namespace korvale {

QString LookupTypeName(TnvLookupType type)
{
    return type == TnvLookupType::ltEmpty ? u"ltEmpty"_s : u"ltCodeList%1"_s.arg(int(type), 3, 10, QChar(u'0'));
}

void RegisterLookupTypeDataSources()
{
    TVoDataSourceInfo source;
    for (int ordinal = 0; ordinal < LookupTypeCount; ++ordinal) {
        source.Name = LookupTypeName(TnvLookupType(ordinal));
        if (!FindDataSource(source.Name))
            RegisterDataSource(source);
    }
}

} // namespace korvale
