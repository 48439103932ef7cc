#pragma once

// The statement of the search form: the caller's, with the conditions of the search and of the filter panels kept
// apart from it, so that they can be replaced. A search or a filter on a field also drops the caller's own criteria
// on that field, so that it finds every record that matches. What the user typed travels in parameters.

#include "dataaccess/sql/SQLOrderBy.h"
#include "dataset/Params.h"

#include <QMap>

namespace korvale {

enum class TSearchCriterion { scEquals, scDiffers, scRange, scContains, scAtLeast, scAtMost };

struct TSearchField {
    QString Name;
    TFieldType DataType = TFieldType::ftWideString;
};

struct TFieldFilter {
    TSearchField Field;
    TSearchCriterion Criterion = TSearchCriterion::scEquals;
    QVariant Value; ///< Null for no lower bound.
    QVariant UpperValue = {}; ///< Of a range; Null for none.
};

class TSearchStatement {
public:
    /// `added` is the AddedCondition of an earlier search, which `sql` may still have.
    explicit TSearchStatement(const QString& sql = {}, const QString& added = {});

    /// From the value on; like it, if it is a text with "%" or "_".
    void SetSearch(const TSearchField& field, const QVariant& value);

    /// In place of the field's previous one.
    void SetFilter(const TFieldFilter& filter);
    void RemoveFilter(const QString& fieldName);

    /// By this field alone: descending if it was ascending by it.
    void InvertOrder(const QString& fieldName);

    /// The fields are named without their tables.
    TVoSQLOrderBy Order() const;

    QString SQL() const;
    QString AddedCondition() const;
    void AssignParams(TParams& params) const;

    /// A short document key such as "16123" in its full form: after the year come the document type, which is the
    /// statement's first literal, and zeros. A year alone, a whole key and a text with "-" after the year stay.
    QString ExpandDocumentKey(const QString& text) const;

private:
    struct TCondition {
        QStringList Terms;
        TParams Params;

        void Add(const TSearchField& field, QStringView comparison, const QString& paramName, const QVariant& value);
    };

    void DropCallersCriteria(const QString& fieldName);

    QString FCallersSQL;
    TCondition FSearch;
    QMap<QString, TCondition> FFilters; ///< By the field's name in upper case.
    int FFilterCount = 0;
};

/// The condition without those of its terms that make up `added`.
QString StripAddedCondition(const QString& where, const QString& added);

/// An integer or a fraction with "," or "."; nothing for any other text.
std::optional<QVariant> ParseSearchNumber(const QString& text);

} // namespace korvale
