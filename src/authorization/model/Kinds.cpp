/*
 * Creates an empty list for a kind that is known only at run time, through a table of functions
 * indexed by kind, and reads the rows of document type statuses.
 */
#include "authorization/model/Kinds.h"

#include "authorization/model/Authorization.h"
#include "authorization/storage/KindProcedures.h"
#include "dataset/DataSet.h"
#include "platform/Literals.h"

namespace korvale {

namespace {

template <typename TList>
std::unique_ptr<TEntities> Create()
{
    return std::make_unique<TList>();
}

/// In the order of the kinds.
constexpr std::unique_ptr<TEntities> (*ListClasses[])() = {
    Create<TAuthorizations>,
    Create<TDocumentTypes>,
    Create<TDocumentTypeStats>,
    Create<TDocumentTypeStatPs>,
    Create<TItemCategories>,
    Create<TCostDrvs>,
    Create<TSubjTypes>,
    Create<TDepartments>,
    Create<TWarehouses>,
    Create<TSetAccounts>,
    Create<TSetDocTypeBankStmnts>,
    Create<TCustPosts>,
    Create<TFinReports>,
    Create<TDashboards>,
    Create<TDashReps>,
    Create<TSetDashs>,
    Create<TPELKOs>,
    Create<TReports>,
};
// This checks only the number of rows. Their order has to follow the enumeration, because a
// swapped pair would still compile and yield lists of the wrong kind.
static_assert(std::size(ListClasses) == EntityKindCount);

} // namespace

void TDocumentTypeStatus::RecordsetAssign(const TDataSet& recordset)
{
    TEntity::RecordsetAssign(recordset);
    FDocumentType.Code = recordset.FieldByName(u"document_type"_s).AsString();
    // The base has just set UniqueCode to the bare name, so this has to come after it. ByName then
    // finds the status by the joined code only.
    UniqueCode = FDocumentType.Code + u'-' + Name;
}

std::unique_ptr<TEntities> CreateEntities(TnvAuthEntity kind)
{
    return ListClasses[KindIndex(kind)]();
}

} // namespace korvale
