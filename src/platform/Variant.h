#pragma once

// The rules for values held in a QVariant. Use these in place of QVariant's own conversions, isNull() and ==.
//
//   Unassigned   an invalid QVariant       date and time   TDateTime (QDateTime, QDate and QTime are read too)
//   Null         Null()                    currency        TCurrency
//   bytes        QByteArray                array           QVariantList

#include "platform/Currency.h"
#include "platform/DateTime.h"

#include <QVariant>

#include <optional>

namespace korvale {

// The type codes, which are OLE automation's where it has one.
enum TVarType {
    varEmpty = 0,
    varNull = 1,
    varSmallint = 2,
    varInteger = 3,
    varSingle = 4,
    varDouble = 5,
    varCurrency = 6,
    varDate = 7,
    varBoolean = 11,
    varUnknown = 13, // A pointer or any other type.
    varShortInt = 16,
    varByte = 17,
    varWord = 18,
    varLongWord = 19,
    varInt64 = 20,
    varUInt64 = 21,
    varUString = 0x102,
    varVariantArray = 0x200C,
    varByteArray = 0x2011,
};

enum class TVariantRelationship { vrEqual, vrLessThan, vrGreaterThan, vrNotEqual };

inline QVariant Unassigned()
{
    return {};
}
inline QVariant Null()
{
    return QVariant::fromValue(nullptr);
}

TVarType VarType(const QVariant& value);

inline bool VarIsEmpty(const QVariant& value)
{
    return !value.isValid();
}
inline bool VarIsNull(const QVariant& value)
{
    return value.typeId() == QMetaType::Nullptr;
}
inline bool VarIsEmptyOrNull(const QVariant& value)
{
    return VarIsEmpty(value) || VarIsNull(value);
}
bool VarIsStr(const QVariant& value);
bool VarIsOrdinal(const QVariant& value); // An integer or a Boolean.
bool VarIsFloat(const QVariant& value); // Single, double or currency.
bool VarIsNumeric(const QVariant& value); // Either of the two.
bool VarIsDate(const QVariant& value);
bool VarIsArray(const QVariant& value); // Of variants; bytes are not.

// The conversions raise EVariantError when they cannot be made; their Try forms give nothing instead.
// Texts follow the process's format settings. Unassigned gives zero, false or nothing. Null converts only to the
// empty text and to no bytes. Fractions round to even. True is "True" as a text and -1 as a number.
// Bytes and texts convert into each other through Windows-1250.
QString VarToStr(const QVariant& value);
int VarToInt(const QVariant& value);
qint64 VarToInt64(const QVariant& value);
double VarToFloat(const QVariant& value);
TCurrency VarToCurrency(const QVariant& value);
bool VarToBool(const QVariant& value);
TDateTime VarToDateTime(const QVariant& value);
QByteArray VarToBytes(const QVariant& value);

std::optional<QString> TryVarToStr(const QVariant& value);
std::optional<int> TryVarToInt(const QVariant& value);
std::optional<qint64> TryVarToInt64(const QVariant& value);
std::optional<double> TryVarToFloat(const QVariant& value);
std::optional<TCurrency> TryVarToCurrency(const QVariant& value);
std::optional<bool> TryVarToBool(const QVariant& value);
std::optional<TDateTime> TryVarToDateTime(const QVariant& value);

// The elements of an array; any other value as the only element.
QVariantList VarToList(const QVariant& value);

// Unassigned and Null each equal only themselves and are vrNotEqual to the rest. Two texts compare exactly, dates
// to the millisecond, arrays element by element. A text beside a number, date or Boolean is converted to that
// type. Values that cannot be brought to one type are vrNotEqual; nothing is raised.
TVariantRelationship VarCompareValue(const QVariant& left, const QVariant& right);
bool VarSameValue(const QVariant& left, const QVariant& right);

} // namespace korvale
