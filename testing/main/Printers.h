/*
 * Each overload writes its value as QDebug shows it. They stand in the global namespace, like Qt's
 * types, because GoogleTest finds PrintTo by argument-dependent lookup.
 */
#pragma once

// Lets GoogleTest show Qt's values in a failure.

#include <QByteArray>
#include <QDebug>
#include <QString>
#include <QVariant>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << QDebug::toString(text).toStdString();
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << QDebug::toString(bytes).toStdString();
}

inline void PrintTo(const QVariant& value, std::ostream* out)
{
    *out << QDebug::toString(value).toStdString();
}
