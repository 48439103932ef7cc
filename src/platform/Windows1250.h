#pragma once

// The library's ANSI code page, the same on every system.

#include <QByteArray>
#include <QString>

namespace korvale {

// One character for each byte. The five undefined bytes give the code point of the same value.
QString FromWindows1250(QByteArrayView bytes);

// One byte for each UTF-16 unit; "?" for what the code page lacks.
QByteArray ToWindows1250(QStringView text);

// Whether the code page holds every character of the text.
bool FitsWindows1250(QStringView text);

} // namespace korvale
