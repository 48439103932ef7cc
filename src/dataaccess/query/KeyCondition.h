#pragma once

// The conditions of a search for a key: for the key's row alone, or for that row and all that are sorted after it.

#include "dataaccess/query/LookupQuery.h"

namespace korvale {

/// One way for a row to have the key: every parameter's field has its value, which may be Null.
using TVoKeyAlternative = TVoParamsEx;

/// The request's key in the result field, or in each search field in turn, with the other key fields from its key
/// storage. A field that cannot hold the key is left out. With `trimmed`, a text loses its trailing blanks.
/// Throws EVoDataProviderError when the key storage lacks a field.
std::vector<TVoKeyAlternative> KeyAlternatives(const TVoDataProviderOpenParams& request, bool trimmed);

class TVoKeyCondition {
public:
    /// The values go into `params`.
    TVoKeyCondition(const TVoDataProviderOpenParams& request, const TVoQueryContext& context, TVoParams& params);

    /// Empty when every row is wanted.
    QString Build();
    /// The field that the rows after the key's follow, when that is not the key; else empty.
    const QString& DisplayField() const { return FDisplayField; }

private:
    QString KeyRow();
    QString Equality(const QString& field, const QVariant& value);
    QString FromNullKeyOn(const QString& sortedField);
    QString FromDisplayTextOn();
    QString FromKeyOn();

    QString Compared(const QString& field) const;
    QString AddParam(const QString& field, const QVariant& value);
    QString KeyParamName() const;
    static QString Follows(const QString& expression, const QString& bound, TVoSortDirection direction);
    QString PastEqualTexts(const QString& field) const;
    QString WithinSource(const QString& condition) const;

    TVoDataProviderOpenParams FRequest;
    TVoQueryContext FContext;
    TVoParams& FParams;
    QString FResultField;
    QVariant FKey;
    QString FDisplayField;
    /// The parameter that holds the key for the result field, with its colon.
    QString FKeyParam;
};

/// The direction of the last field that the caller sorts by; ascending when there is none.
TVoSortDirection SortDirectionOf(const TVoDataProviderOpenParams& request);

} // namespace korvale
