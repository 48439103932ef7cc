#pragma once

// Texts made from a pattern: Format(u"%s has %d rows, %0:s", name, count).
//
// A specifier is "%" [index ":"] ["-"] [width] ["." precision] type, where "*" takes a number from the arguments.
// After an index the next specifier goes on from there. Types: d u x (integers), e f g n m (numbers), s (the text
// form of any value); "%%" is a per cent sign. A bad specifier or a missing argument raises EConvertError.

#include "platform/FormatSettings.h"

#include <QVariant>

#include <type_traits>

namespace korvale {

QString FormatList(
    QStringView pattern, const QVariantList& arguments, const TFormatSettings& settings = FormatSettings());

template <typename T>
QVariant FormatArgument(const T& value)
{
    if constexpr (std::is_same_v<T, char16_t>)
        return QString(QChar(value));
    else if constexpr (std::is_enum_v<T> || std::is_same_v<T, long> || std::is_same_v<T, unsigned long>)
        return static_cast<qint64>(value);
    else if constexpr (std::is_convertible_v<const T&, QStringView>)
        return QStringView(value).toString();
    else
        return value;
}

template <typename... TArguments>
QString Format(QStringView pattern, const TArguments&... arguments)
{
    QVariantList list;
    (list.append(FormatArgument(arguments)), ...);
    return FormatList(pattern, list);
}

} // namespace korvale
