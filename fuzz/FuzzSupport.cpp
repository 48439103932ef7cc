#include "FuzzSupport.h"

namespace korvale::fuzz {

QByteArray Bytes(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

QString Utf8Text(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

TTwoParts SplitAtNul(const uint8_t* data, size_t size)
{
    const QByteArray all = Bytes(data, size);
    const qsizetype nul = all.indexOf('\0');
    if (nul < 0)
        return {QByteArray(all.constData(), all.size()), {}};
    return {all.left(nul), all.mid(nul + 1)};
}

} // namespace korvale::fuzz
