#pragma once

// The built-in scalar functions and @@ values, one table row each.

#include "database/engine/query/Environment.h"

namespace korvale::testdb {

using TTypes = std::span<const TSqlType>;

struct TInvocation {
    std::span<const TValue> Values;
    TTypes Types;
    const TSqlType& ResultType;
    const IEnvironment& Environment;

    const QString& Text(int index) const { return std::get<QString>(Values[index]); }
    std::int64_t Integer(int index) const { return std::get<std::int64_t>(Values[index]); }
    // For an optional argument.
    std::int64_t Integer(std::size_t index, std::int64_t absent) const
    {
        return index < Values.size() ? Integer(int(index)) : absent;
    }
    double Float(int index) const { return std::get<double>(Values[index]); }
    const TTimestamp& Timestamp(int index) const { return std::get<TTimestamp>(Values[index]); }
};

using TCall = const TInvocation&;

struct TBuiltIn {
    const char16_t* Name;
    // A letter for what each argument is converted to, a capital if it may be left out: s text, b text or bytes,
    // i integer, f float, n any number, d date and time, p the number of a date part, a anything.
    std::string_view Arguments;
    TSqlType (*ResultType)(TTypes);
    // The result is then fitted to its type.
    TValue (*Compute)(TCall);
    bool TakesNull = false; // otherwise a NULL argument gives NULL
    bool Volatile = false; // otherwise it is computed once for constant arguments
};

template <TSqlType Type>
TSqlType Returns(TTypes)
{
    return Type;
}

const TBuiltIn* FindBuiltIn(const QString& name);
std::int64_t DatePartNumber(const QString& name);

std::span<const TBuiltIn> TextFunctions();
std::span<const TBuiltIn> NumberFunctions();
std::span<const TBuiltIn> DateFunctions();
std::span<const TBuiltIn> SystemFunctions();

} // namespace korvale::testdb
