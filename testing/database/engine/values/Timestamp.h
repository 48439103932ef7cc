#pragma once

// Dates and times: the resolution of each type, and their texts in CONVERT's styles.

#include "database/Value.h"

#include <QDate>

namespace korvale::testdb {

constexpr std::int64_t TicksPerMillisecond = TTimestamp::TicksPerSecond / 1000;
constexpr std::int64_t TicksPerMinute = 60 * TTimestamp::TicksPerSecond;
constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

// Ticks since 1900-01-01.
std::int64_t TotalTicks(const TTimestamp& value);
TTimestamp FromTotalTicks(std::int64_t ticks);

QDate DateOf(const TTimestamp& value);
TTimestamp MakeTimestamp(QDate date, std::int64_t ticks = 0);

// Rounds to what `to` can hold. `from` only serves the error for a value out of range.
TTimestamp FitTimestamp(const TTimestamp& value, const TSqlType& from, const TSqlType& to);

TTimestamp ParseTimestamp(const QString& text, const TSqlType& type, int style);
QString TimestampText(const TTimestamp& value, const TSqlType& type, int style);

} // namespace korvale::testdb
