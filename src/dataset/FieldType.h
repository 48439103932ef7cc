#pragma once

// The data types of fields and parameters, and how a value of each is held, converted and written as text.

#include <QString>
#include <QVariant>

#include <optional>

namespace korvale {

/// The numbers are stored in files and settings and must not change.
enum class TFieldType {
    ftUnknown = 0,
    ftString = 1,
    ftSmallint = 2,
    ftInteger = 3,
    ftWord = 4,
    ftBoolean = 5,
    ftFloat = 6,
    ftCurrency = 7,
    ftBCD = 8,
    ftDate = 9,
    ftTime = 10,
    ftDateTime = 11,
    ftBytes = 12,
    ftVarBytes = 13,
    ftAutoInc = 14,
    ftBlob = 15,
    ftMemo = 16,
    ftGraphic = 17,
    ftFmtMemo = 18,
    ftCursor = 22,
    ftFixedChar = 23,
    ftWideString = 24,
    ftLargeint = 25,
    ftGuid = 35,
    ftTimeStamp = 36,
    ftFMTBcd = 37,
    ftFixedWideChar = 38,
    ftWideMemo = 39,
};

/// What the values of a field type are: in a QVariant, and in the row store.
enum class TValueKind {
    vkNone, ///< ftUnknown, ftCursor: only parameters have these types
    vkBoolean, ///< bool
    vkInteger, ///< int: ftSmallint, ftInteger, ftWord, ftAutoInc
    vkLargeint, ///< qint64
    vkFloat, ///< double: ftFloat, ftFMTBcd
    vkCurrency, ///< TCurrency: ftCurrency, ftBCD
    vkDateTime, ///< TDateTime: ftDate, ftTime, ftDateTime, ftTimeStamp
    vkText, ///< QString: the string and memo types, ftGuid
    vkBytes, ///< QByteArray: ftBytes, ftVarBytes, ftBlob, ftGraphic
};

TValueKind ValueKindOf(TFieldType type);
bool IsIntegerType(TFieldType type);
bool IsNumericType(TFieldType type);
bool IsDateTimeType(TFieldType type);
/// Text of a bounded length; memos are blob types.
bool IsStringType(TFieldType type);
/// Blobs, graphics and memos.
bool IsBlobType(TFieldType type);

/// The enumerator's name, such as "ftString".
QString FieldTypeName(TFieldType type);
/// The type of that name; ftUnknown when there is none.
TFieldType FieldTypeByName(const QString& name);
/// The type that holds `value` as it is; ftUnknown for Null and Unassigned.
TFieldType FieldTypeOf(const QVariant& value);

/// `value` as the type holds it. Null, Unassigned and, for numbers, dates and booleans, a blank text give Null.
/// Texts are read with the process's format settings. Throws when the value does not convert or does not fit.
QVariant ConvertToFieldType(const QVariant& value, TFieldType type);
/// The plain text of a value of that type; empty for Null.
QString FieldValueToText(const QVariant& value, TFieldType type);

/// `value` in a form that compares with the values of the type; nothing when it cannot. A number is not rounded.
std::optional<QVariant> ComparableValue(const QVariant& value, TFieldType type);
/// Orders two values of one field type, or two numbers: negative, zero or positive. Null comes first and equals Null.
int CompareFieldValues(const QVariant& left, const QVariant& right, Qt::CaseSensitivity sensitivity);
/// Whether two values of one field type are identical, Null being the same as Null.
bool SameFieldValue(const QVariant& left, const QVariant& right);

} // namespace korvale
