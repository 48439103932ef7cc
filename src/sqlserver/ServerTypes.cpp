/*
 * Chooses the field type for a server type. Decimals are judged by their digits in DecimalType,
 * other types are looked up by name in a table, and a negative length selects the type for
 * unlimited data.
 */
#include "sqlserver/ServerTypes.h"

#include <array>

namespace korvale {

using enum TFieldType;

namespace {

constexpr int CurrencyDecimals = 4;
constexpr int CurrencyWholeDigits = 14;
// The greatest 64-bit integer has 19 digits, but not every number of 19 digits fits; every one of
// 18 does.
constexpr int LargeintDigits = 18;

struct TServerType {
    QStringView Name;
    TFieldType Type;
    // A row that names one type uses it for (max) too.
    TFieldType UnlimitedType = Type;
};

// Whatever is not listed travels as text, for the server to convert.
constexpr std::array ServerTypes{
    TServerType{u"bit", ftBoolean},
    TServerType{u"tinyint", ftWord},
    TServerType{u"smallint", ftSmallint},
    TServerType{u"int", ftInteger},
    TServerType{u"bigint", ftLargeint},
    TServerType{u"real", ftFloat},
    TServerType{u"float", ftFloat},
    TServerType{u"money", ftCurrency},
    TServerType{u"smallmoney", ftCurrency},
    TServerType{u"date", ftDate},
    TServerType{u"time", ftTime},
    TServerType{u"datetime", ftDateTime},
    TServerType{u"datetime2", ftTimeStamp},
    TServerType{u"smalldatetime", ftDateTime},
    TServerType{u"char", ftString},
    TServerType{u"varchar", ftString, ftMemo},
    TServerType{u"text", ftMemo},
    TServerType{u"ntext", ftWideMemo},
    TServerType{u"binary", ftBytes},
    TServerType{u"timestamp", ftBytes},
    TServerType{u"varbinary", ftVarBytes, ftBlob},
    TServerType{u"image", ftBlob},
    TServerType{u"uniqueidentifier", ftGuid},
};

} // namespace

TFieldType DecimalType(int precision, int scale)
{
    // precision - scale is the count of whole digits. A decimal(18,4) has 14 and becomes ftBCD. A
    // decimal(18,0) has 18, too many here, and becomes ftLargeint; decimal(20,0) and decimal(10,6)
    // fit neither and become ftFloat.
    if (scale <= CurrencyDecimals && precision - scale <= CurrencyWholeDigits)
        return ftBCD;
    return scale == 0 && precision <= LargeintDigits ? ftLargeint : ftFloat;
}

TFieldType ParamTypeOf(const QString& typeName, int length, int precision, int scale)
{
    if (typeName == u"decimal" || typeName == u"numeric")
        return DecimalType(precision, scale);
    const auto found = std::ranges::find(ServerTypes, QStringView(typeName), &TServerType::Name);
    // An nvarchar ends here: with length -1 it becomes ftWideMemo, else ftWideString.
    if (found == ServerTypes.end())
        return length < 0 ? ftWideMemo : ftWideString;
    return length < 0 ? found->UnlimitedType : found->Type;
}

} // namespace korvale
