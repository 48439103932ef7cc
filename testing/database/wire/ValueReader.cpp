#include "database/wire/WireTypes.h"

#include "platform/Windows1250.h"

#include <QUuid>

namespace korvale::testdb {

namespace {

constexpr std::uint8_t NumericToken = 0x6C;
constexpr std::uint8_t UntypedNullToken = 0x1F;

const TWireType& ReadWireType(TByteReader& reader, std::uint8_t token)
{
    if (token == NumericToken)
        return WireType(TTypeKind::Decimal);
    for (const TWireType& wire : WireTypes) {
        if (wire.Token == token && (wire.Layout != TLayout::Sized || wire.Size == reader.Peek()))
            return wire;
    }
    throw EProtocolError("data type 0x" + QByteArray::number(token, 16).toStdString() + " is not supported");
}

TSqlType ReadDescription(TByteReader& reader, const TWireType& wire)
{
    TSqlType type{wire.Kind};
    switch (wire.Layout) {
    case TLayout::Sized:
        reader.U8();
        break;
    case TLayout::Decimal:
        reader.U8();
        type.Precision = reader.U8();
        type.Scale = reader.U8();
        if (type.Precision < 1 || type.Precision > 38 || type.Scale > type.Precision)
            throw EProtocolError("a decimal has an invalid precision or scale");
        break;
    case TLayout::Date:
        break;
    case TLayout::Scaled:
        type.Scale = reader.U8();
        if (type.Scale > TickScale)
            throw EProtocolError("a time has an invalid scale");
        break;
    case TLayout::Short: {
        const int size = reader.U16();
        if (size > MaxShortSize && size != ChunkedSize)
            throw EProtocolError("a text or binary type has an invalid length");
        type.Length = size == ChunkedSize ? MaxLength : size / wire.UnitSize();
        break;
    }
    case TLayout::Long:
        reader.U32();
        type.Length = MaxLength;
        break;
    }
    if (wire.HasCollation())
        reader.Bytes(Collation.size());
    return type;
}

std::int64_t DecodeInteger(TByteReader reader, std::size_t size)
{
    switch (size) {
    case 1:
        return reader.U8();
    case 2:
        return reader.Number<std::int16_t>();
    case 4:
        return reader.Number<std::int32_t>();
    default:
        return reader.Number<std::int64_t>();
    }
}

TDecimal DecodeDecimal(TByteReader reader, std::size_t size, int scale)
{
    const bool positive = reader.U8() != 0;
    const auto magnitude = reader.Number<Int128>(size - 1);
    if (magnitude < 0)
        throw EProtocolError("a decimal is too large");
    return {positive ? magnitude : -magnitude, scale};
}

TDecimal DecodeMoney(TByteReader reader, std::size_t size)
{
    const Int128 first = reader.Number<std::int32_t>();
    return {size == 4 ? first : first * 0x1'0000'0000 + reader.U32(), MoneyScale};
}

TTimestamp DecodeTimestamp(TByteReader reader, const TSqlType& type)
{
    TTimestamp timestamp;
    if (type.Kind == TTypeKind::SmallDateTime) {
        timestamp.Days = reader.U16();
        timestamp.Ticks = reader.U16() * TTimestamp::TicksPerSecond * 60;
    } else if (type.Kind == TTypeKind::DateTime) {
        timestamp.Days = reader.Number<std::int32_t>();
        const std::int64_t milliseconds = (std::int64_t(reader.U32()) * 10 + 1) / 3;
        timestamp.Ticks = milliseconds * (TTimestamp::TicksPerSecond / 1000);
    } else {
        if (type.Kind != TTypeKind::Date) {
            const auto units = reader.Number<std::int64_t>(TimeSize(type.Scale));
            timestamp.Ticks = std::int64_t(units * PowerOfTen(TickScale - type.Scale));
        }
        if (type.Kind != TTypeKind::Time)
            timestamp.Days = reader.Number<int>(DateSize) - DaysBefore1900;
    }
    return timestamp;
}

QString DecodeGuid(TByteReader reader)
{
    QUuid guid;
    guid.data1 = reader.U32();
    guid.data2 = reader.U16();
    guid.data3 = reader.U16();
    std::ranges::copy(reader.Bytes(sizeof guid.data4), guid.data4);
    return guid.toString(QUuid::WithoutBraces).toUpper();
}

TValue Decode(std::string_view bytes, const TSqlType& type)
{
    TByteReader reader(bytes);
    const TWireType& wire = WireType(type.Kind);
    switch (wire.Content) {
    case TContent::Integer:
        return DecodeInteger(reader, wire.Size);
    case TContent::Float:
        return type.Kind == TTypeKind::Real ? double(reader.Number<float>()) : reader.Number<double>();
    case TContent::Decimal:
        return DecodeDecimal(reader, bytes.size(), type.Scale);
    case TContent::Money:
        return DecodeMoney(reader, wire.Size);
    case TContent::Timestamp:
        return DecodeTimestamp(reader, type);
    case TContent::Ansi:
        return FromWindows1250(QByteArray(bytes.data(), qsizetype(bytes.size())));
    case TContent::Unicode:
        return FromUtf16(bytes);
    case TContent::Guid:
        return DecodeGuid(reader);
    case TContent::Binary:
        break;
    }
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

TValue ReadChunked(TByteReader& reader, const TSqlType& type)
{
    if (reader.Number<std::uint64_t>() == ChunkedNull)
        return {};
    std::string bytes;
    while (const std::uint32_t size = reader.U32())
        bytes.append(reader.Bytes(size));
    return Decode(bytes, type);
}

TValue ReadValue(TByteReader& reader, const TSqlType& type)
{
    const auto read = [&](std::size_t size, std::size_t null) {
        return size == null ? TValue() : Decode(reader.Bytes(size), type);
    };
    switch (WireType(type.Kind).Layout) {
    case TLayout::Short:
        return type.Length == MaxLength ? ReadChunked(reader, type) : read(reader.U16(), ShortNull);
    case TLayout::Long:
        return read(reader.U32(), LongNull);
    default:
        return read(reader.U8(), 0);
    }
}

} // namespace

void ReadTypedValue(TByteReader& reader, TArgument& argument)
{
    const std::uint8_t token = reader.U8();
    if (token == UntypedNullToken)
        return;
    const auto notNull = std::ranges::find(WireTypes, token, &TWireType::NotNullToken);
    if (token != 0 && notNull != WireTypes.end()) {
        argument.Type = {notNull->Kind};
        argument.Value = Decode(reader.Bytes(notNull->Size), argument.Type);
    } else {
        argument.Type = ReadDescription(reader, ReadWireType(reader, token));
        argument.Value = ReadValue(reader, argument.Type);
    }
}

} // namespace korvale::testdb
