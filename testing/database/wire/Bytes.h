#pragma once

// Reading and writing the protocol's little-endian numbers and UTF-16 texts.

#include <QString>

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvale::testdb {

static_assert(std::endian::native == std::endian::little);

// The client sent something malformed, or something that this server does not serve.
class EProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline QString FromUtf16(std::string_view bytes)
{
    QString text(qsizetype(bytes.size() / 2), Qt::Uninitialized);
    bytes.copy(reinterpret_cast<char*>(text.data()), bytes.size() / 2 * 2);
    return text;
}

inline std::string_view Utf16Bytes(const QString& text)
{
    return {reinterpret_cast<const char*>(text.constData()), std::size_t(text.size()) * 2};
}

class TByteReader {
public:
    explicit TByteReader(std::string_view bytes)
        : FRest(bytes)
    {
    }

    bool AtEnd() const { return FRest.empty(); }
    std::uint8_t Peek() const { return TByteReader(*this).U8(); }

    std::string_view Bytes(std::size_t count)
    {
        if (count > FRest.size())
            throw EProtocolError("the message ends too early");
        const std::string_view bytes = FRest.substr(0, count);
        FRest.remove_prefix(count);
        return bytes;
    }

    std::string_view Rest() { return Bytes(FRest.size()); }

    // The low `size` bytes of a number.
    template <typename T>
    T Number(std::size_t size = sizeof(T))
    {
        if (size > sizeof(T))
            throw EProtocolError("a number is too long");
        T number = 0;
        Bytes(size).copy(reinterpret_cast<char*>(&number), size);
        return number;
    }

    std::uint8_t U8() { return Number<std::uint8_t>(); }
    std::uint16_t U16() { return Number<std::uint16_t>(); }
    std::uint32_t U32() { return Number<std::uint32_t>(); }
    std::uint16_t BigEndianU16() { return std::rotl(U16(), 8); }
    QString Text(std::size_t length) { return FromUtf16(Bytes(length * 2)); }
    QString ShortText() { return Text(U8()); }

private:
    std::string_view FRest;
};

class TByteWriter {
public:
    std::string& Data() { return FData; }

    void Bytes(std::string_view bytes) { FData.append(bytes); }

    // The low `size` bytes of a number.
    template <typename T>
    void Number(T number, std::size_t size = sizeof(T))
    {
        FData.append(reinterpret_cast<const char*>(&number), size);
    }

    void U8(std::uint64_t number) { FData.push_back(char(number)); }
    void U16(std::uint64_t number) { Number(number, 2); }
    void U32(std::uint64_t number) { Number(number, 4); }
    void U64(std::uint64_t number) { Number(number, 8); }
    void BigEndianU16(std::uint64_t number) { U16(std::rotl(std::uint16_t(number), 8)); }

    // After its length in one byte, and cut to fit that.
    void ShortText(const QString& text)
    {
        const QString cut = text.left(0xFF);
        U8(cut.size());
        Bytes(Utf16Bytes(cut));
    }

    // After its length in two bytes.
    void Text(const QString& text)
    {
        U16(text.size());
        Bytes(Utf16Bytes(text));
    }

    // What `write` writes, after its size in two bytes.
    template <typename TWrite>
    void Sized(TWrite write)
    {
        U16(0);
        const std::size_t start = FData.size();
        write();
        const auto size = std::uint16_t(FData.size() - start);
        std::memcpy(&FData[start - sizeof size], &size, sizeof size);
    }

private:
    std::string FData;
};

} // namespace korvale::testdb
