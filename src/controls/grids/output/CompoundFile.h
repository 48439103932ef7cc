#pragma once

// The container of an .xls file: a compound file ([MS-CFB], version 3) with a single stream.

#include <QByteArray>
#include <QString>
#include <QtEndian>

namespace korvale {

/// A stream shorter than 4096 bytes is padded with zeros to that length.
QByteArray CompoundFile(const QString& streamName, QByteArray stream);

/// The numbers one after another, each as wide as its type, low byte first.
template <typename... TNumbers>
QByteArray PackNumbers(TNumbers... numbers)
{
    QByteArray bytes((sizeof(TNumbers) + ...), Qt::Uninitialized);
    char* next = bytes.data();
    ((qToLittleEndian(numbers, next), next += sizeof(numbers)), ...);
    return bytes;
}

/// UTF-16, low byte first.
QByteArray PackText(QStringView text);

} // namespace korvale
