#pragma once

// The values that a lookup or a filter tests against, as named parameters, so that none becomes SQL text.

#include <QList>
#include <QVariant>

namespace korvale {

enum class TVoGenericDataType { gdtUnknown, gdtBoolean, gdtInteger, gdtFloat, gdtDateTime, gdtString };

struct TVoParam {
    QString Name;
    QString FieldName;
    QVariant Value;
    TVoGenericDataType DataType = TVoGenericDataType::gdtUnknown;
    /// The value is a document key that has been given its century.
    bool SpecialOrderLoaded = false;

    /// "field = value" with the value as a literal; empty for a value that has none.
    QString BuildSQLCriterion() const;
};

/// A reference to a parameter is valid until the list changes.
class TVoParams {
public:
    int Count() const { return static_cast<int>(FParamList.size()); }
    /// Throws EListError for an index out of bounds.
    TVoParam& GetParam(int index);
    const TVoParam& GetParam(int index) const;
    /// Without regard to case; null when there is none.
    TVoParam* FindParam(const QString& name);
    const TVoParam* FindParam(const QString& name) const;
    /// Empty when there is none.
    QString GetLastParamName() const;

    /// A name that is taken gets a number, and so does "Param", which stands for the empty one.
    /// With gdtDateTime, a value that is no date or an earlier one becomes 1 January 1900.
    TVoParam& InsertParam(int index, const QString& name, const QString& fieldName, const QVariant& value,
        TVoGenericDataType dataType = TVoGenericDataType::gdtUnknown);
    TVoParam& AddParam(const QString& name, const QString& fieldName, const QVariant& value,
        TVoGenericDataType dataType = TVoGenericDataType::gdtUnknown);
    void Assign(const TVoParams& source);
    void Clear() { FParamList.clear(); }

    auto begin() { return FParamList.begin(); }
    auto end() { return FParamList.end(); }
    auto begin() const { return FParamList.begin(); }
    auto end() const { return FParamList.end(); }

private:
    QString FreeName(const QString& wanted) const;
    static void CheckIndex(int index, int limit);

    std::vector<TVoParam> FParamList;
};

/// The date that a gdtDateTime parameter holds for `value`.
QVariant DateParamValue(const QVariant& value);

} // namespace korvale
