#include "database/wire/WireTypes.h"

#include "platform/Windows1250.h"

#include <QUuid>

namespace korvale::testdb {

namespace {

constexpr std::size_t TextPointerSize = 16;
constexpr std::size_t TextTimestampSize = 8;

std::size_t DecimalSize(int precision)
{
    return precision <= 9 ? 5 : precision <= 19 ? 9 : precision <= 28 ? 13 : 17;
}

bool IsChunked(const TSqlType& type)
{
    return type.Length == MaxLength || type.Length * WireType(type.Kind).UnitSize() > MaxShortSize;
}

// Halves round away from zero.
Int128 Rescale(const TDecimal& value, int scale)
{
    if (scale >= value.Scale)
        return value.Unscaled * PowerOfTen(scale - value.Scale);
    const Int128 divisor = PowerOfTen(value.Scale - scale);
    return (value.Unscaled + (value.Unscaled < 0 ? -divisor : divisor) / 2) / divisor;
}

void WriteDecimal(TByteWriter& writer, const TSqlType& type, const TDecimal& value)
{
    const Int128 unscaled = Rescale(value, type.Scale);
    const std::size_t size = DecimalSize(type.Precision);
    writer.U8(size);
    writer.U8(unscaled >= 0);
    writer.Number(unscaled < 0 ? -unscaled : unscaled, size - 1);
}

void WriteMoney(TByteWriter& writer, std::size_t size, const TDecimal& value)
{
    const auto unscaled = std::uint64_t(Rescale(value, MoneyScale));
    writer.U8(size);
    if (size == 8)
        writer.U32(unscaled >> 32);
    writer.U32(unscaled);
}

struct TRoundedTime {
    int Days;
    std::int64_t Units;
};

TRoundedTime Round(const TTimestamp& value, std::int64_t unitsPerMinute)
{
    constexpr std::int64_t ticksPerMinute = 60 * TTimestamp::TicksPerSecond;
    const auto units = std::int64_t((Int128(value.Ticks) * unitsPerMinute + ticksPerMinute / 2) / ticksPerMinute);
    const std::int64_t unitsPerDay = unitsPerMinute * 60 * 24;
    return {value.Days + int(units / unitsPerDay), units % unitsPerDay};
}

void WriteTimestamp(TByteWriter& writer, const TSqlType& type, const TTimestamp& value)
{
    if (const std::size_t size = WireType(type.Kind).Size) {
        const TRoundedTime time = Round(value, type.Kind == TTypeKind::DateTime ? 60 * 300 : 1);
        writer.U8(size);
        writer.Number(time.Days, size / 2);
        writer.Number(time.Units, size / 2);
    } else if (type.Kind == TTypeKind::Date) {
        writer.U8(DateSize);
        writer.Number(value.Days + DaysBefore1900, DateSize);
    } else {
        const TRoundedTime time = Round(value, std::int64_t(60 * PowerOfTen(type.Scale)));
        const std::size_t dateSize = type.Kind == TTypeKind::Time ? 0 : DateSize;
        writer.U8(TimeSize(type.Scale) + dateSize);
        writer.Number(time.Units, TimeSize(type.Scale));
        writer.Number(time.Days + DaysBefore1900, dateSize);
    }
}

void WriteGuid(TByteWriter& writer, const QUuid& guid)
{
    writer.U8(sizeof guid);
    writer.U32(guid.data1);
    writer.U16(guid.data2);
    writer.U16(guid.data3);
    for (const uchar byte : guid.data4)
        writer.U8(byte);
}

void WriteBytes(TByteWriter& writer, const TSqlType& type, std::string_view bytes)
{
    if (WireType(type.Kind).Layout == TLayout::Long) {
        writer.U8(TextPointerSize);
        writer.Data().append(TextPointerSize + TextTimestampSize, '\0');
        writer.U32(bytes.size());
        writer.Bytes(bytes);
    } else if (IsChunked(type)) {
        writer.U64(bytes.size());
        if (!bytes.empty()) {
            writer.U32(bytes.size());
            writer.Bytes(bytes);
        }
        writer.U32(0);
    } else {
        if (bytes.size() > std::size_t(std::max(type.Length, 1) * WireType(type.Kind).UnitSize()))
            throw std::length_error("a value is longer than its column");
        writer.U16(bytes.size());
        writer.Bytes(bytes);
    }
}

std::string_view View(const QByteArray& bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

void WriteNull(TByteWriter& writer, const TSqlType& type)
{
    if (WireType(type.Kind).Layout != TLayout::Short)
        writer.U8(0);
    else if (IsChunked(type))
        writer.U64(ChunkedNull);
    else
        writer.U16(ShortNull);
}

} // namespace

void WriteType(TByteWriter& writer, const TSqlType& type)
{
    const TWireType& wire = WireType(type.Kind);
    writer.U8(wire.Token);
    switch (wire.Layout) {
    case TLayout::Sized:
        writer.U8(wire.Size);
        break;
    case TLayout::Decimal:
        writer.U8(DecimalSize(type.Precision));
        writer.U8(type.Precision);
        writer.U8(type.Scale);
        break;
    case TLayout::Date:
        break;
    case TLayout::Scaled:
        writer.U8(type.Scale);
        break;
    case TLayout::Short:
        writer.U16(IsChunked(type) ? ChunkedSize : std::max(type.Length, 1) * wire.UnitSize());
        break;
    case TLayout::Long:
        writer.U32(INT32_MAX / wire.UnitSize() * wire.UnitSize());
        break;
    }
    if (wire.HasCollation())
        writer.Bytes(Collation);
}

void WriteValue(TByteWriter& writer, const TSqlType& type, const TValue& value)
{
    if (std::holds_alternative<std::monostate>(value))
        return WriteNull(writer, type);

    const TWireType& wire = WireType(type.Kind);
    switch (wire.Content) {
    case TContent::Integer:
        writer.U8(wire.Size);
        return writer.Number(std::get<std::int64_t>(value), wire.Size);
    case TContent::Float:
        writer.U8(wire.Size);
        if (type.Kind == TTypeKind::Real)
            return writer.Number(float(std::get<double>(value)));
        return writer.Number(std::get<double>(value));
    case TContent::Decimal:
        return WriteDecimal(writer, type, std::get<TDecimal>(value));
    case TContent::Money:
        return WriteMoney(writer, wire.Size, std::get<TDecimal>(value));
    case TContent::Timestamp:
        return WriteTimestamp(writer, type, std::get<TTimestamp>(value));
    case TContent::Ansi:
        return WriteBytes(writer, type, View(ToWindows1250(std::get<QString>(value))));
    case TContent::Unicode:
        return WriteBytes(writer, type, Utf16Bytes(std::get<QString>(value)));
    case TContent::Binary:
        return WriteBytes(writer, type, View(std::get<QByteArray>(value)));
    case TContent::Guid:
        return WriteGuid(writer, QUuid(std::get<QString>(value)));
    }
}

} // namespace korvale::testdb
