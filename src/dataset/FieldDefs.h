#pragma once

// The columns of a dataset's rows. Definition i describes column i of the row store.

#include "dataset/FieldType.h"

#include <vector>

namespace korvale {

struct TFieldDef {
    QString Name;
    TFieldType DataType = TFieldType::ftUnknown;
    /// The longest text in characters, or binary value in bytes; 0 for no limit.
    int Size = 0;
    bool Required = false;
    bool ReadOnly = false;
    int Precision = 0;
    int Scale = 0;
    /// A hidden column is stored but gets no field of its own.
    bool Hidden = false;
    /// Where the column comes from, as "table.column"; empty when unknown.
    QString Origin{};
    /// The source numbers new rows in this column itself.
    bool Identity = false;

    /// Throws EDatabaseError for an empty name or a type that no field can have.
    void Check() const;
    bool operator==(const TFieldDef&) const = default;
};

class TFieldDefs {
public:
    /// Throws EDatabaseError for a faulty definition or a name in use.
    TFieldDef& Add(TFieldDef definition);
    TFieldDef& Add(const QString& name, TFieldType dataType, int size = 0, bool required = false);
    void Clear() { FItems.clear(); }

    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    /// Without regard to case; -1 when there is none.
    int IndexOf(const QString& name) const;
    /// `name` if it is free, else the first free one of name_1, name_2, ...; an empty name counts as "COLUMN".
    QString UniqueName(const QString& name) const;

    TFieldDef& operator[](int index) { return FItems.at(static_cast<size_t>(index)); }
    const TFieldDef& operator[](int index) const { return FItems.at(static_cast<size_t>(index)); }
    auto begin() { return FItems.begin(); }
    auto end() { return FItems.end(); }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

    bool operator==(const TFieldDefs&) const = default;

private:
    std::vector<TFieldDef> FItems;
};

} // namespace korvale
