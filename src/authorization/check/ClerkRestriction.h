#pragma once

// Keeps the documents of other clerks out of a dataset, by a condition in its FilterSQL.

#include <QStringView>

namespace korvale {

class TnvDataset;

/// The fields in which a document names its clerks.
inline constexpr QStringView ClerkFields[] = {u"anNoteClerk", u"anClerk"};

/// For a closed dataset: each clerk field that it has must be Null, 0 or `userId`. It replaces an earlier restriction.
/// Throws EInvalidOperation for a statement that one WHERE clause cannot restrict.
void RestrictToClerk(TnvDataset& dataset, int userId);

/// Leaves the caller's own FilterSQL as it was.
void LiftClerkRestriction(TnvDataset& dataset);

} // namespace korvale
