/*
 * Builds the entity, list and security types from two templates and an enumerator, so that a kind
 * without behaviour of its own needs nothing but aliases. TEntityOf carries the enumerator as its
 * Kind constant, and both the list type and the securities type take their kind from there. An
 * entity, its list and its securities therefore agree on the kind at compile time. CreateEntities
 * covers the case where the kind is only known at run time.
 */
#pragma once

// The entity, list, security and securities classes of every kind but the function tree.

#include "authorization/model/Entity.h"

namespace korvale {

// The parameter has no name because the body does not use it. It only makes a separate class for
// each kind, so that the securities of two kinds are different types.
template <TnvAuthEntity>
class TSecurityOf final : public TSecurity {
public:
    using TSecurity::TSecurity;
};

// TBase is where a kind gets extra state or columns, as both status kinds do from
// TDocumentTypeStatus. A base must derive from TEntity and have a constructor that takes the
// collection; that one may be protected, since it is called only from here.
template <TnvAuthEntity EntityKind, typename TBase = TEntity>
class TEntityOf final : public TBase {
public:
    // TEntitiesCast::GetKind returns this same constant, so a list reports the kind of its items
    // even while it is empty.
    static constexpr TnvAuthEntity Kind = EntityKind;

    // A list passes itself here when it creates an item. The default of null makes an entity that
    // stands alone, such as the document type inside a status.
    explicit TEntityOf(TEntities* collection = nullptr)
        : TBase(collection)
    {
    }

    TnvAuthEntity GetKind() const override { return Kind; }
    // The return type is narrower than in TEntity. Code that knows the concrete class gets the
    // typed securities without a cast, while a call through TEntity gets the same object as its
    // base.
    TSecuritiesCast<TSecurityOf<Kind>>& Securities() override { return FSecurities; }

private:
    // Built with a reference to this entity, from which the securities later take the kind and key
    // for their calls. The reference stays valid because an entity can be neither copied nor
    // moved.
    TSecuritiesCast<TSecurityOf<Kind>> FSecurities{*this};
};

using TDocumentType = TEntityOf<TnvAuthEntity::ateDocumentType>;

/// A status of one document type. Its unique code names both: "3000-Closed".
class TDocumentTypeStatus : public TEntity {
public:
    // RecordsetAssign fills only the Code of this entity; it does not set its Id, Name or Title.
    TDocumentType& DocumentType() { return FDocumentType; }
    // Reads the base columns first, then document_type, which the base treats as optional but a
    // status needs for its unique code.
    void RecordsetAssign(const TDataSet& recordset) override;

protected:
    using TEntity::TEntity;

private:
    // Held by value, so it lives exactly as long as the status. It is in no list, and its
    // Collection() is null.
    TDocumentType FDocumentType;
};

using TDocumentTypeStat = TEntityOf<TnvAuthEntity::ateDocumentTypeStat, TDocumentTypeStatus>;
using TDocumentTypeStatP = TEntityOf<TnvAuthEntity::ateDocumentTypeStatP, TDocumentTypeStatus>;
using TItemCategory = TEntityOf<TnvAuthEntity::ateItemCategory>;
using TCostDrv = TEntityOf<TnvAuthEntity::ateCostDrv>;
using TSubjType = TEntityOf<TnvAuthEntity::ateSubjType>;
using TDepartment = TEntityOf<TnvAuthEntity::ateDepartment>;
using TWarehouse = TEntityOf<TnvAuthEntity::ateWarehouse>;
using TSetAccount = TEntityOf<TnvAuthEntity::ateSetAccount>;
using TSetDocTypeBankStmnt = TEntityOf<TnvAuthEntity::ateSetDocTypeBankStmnt>;
using TCustPost = TEntityOf<TnvAuthEntity::ateCustPost>;
using TFinReport = TEntityOf<TnvAuthEntity::ateFinReport>;
using TDashboard = TEntityOf<TnvAuthEntity::ateDashboard>;
using TDashRep = TEntityOf<TnvAuthEntity::ateDashRep>;
using TSetDash = TEntityOf<TnvAuthEntity::ateSetDash>;
using TPELKO = TEntityOf<TnvAuthEntity::atePELKO>;
using TReport = TEntityOf<TnvAuthEntity::ateReport>;

using TDocumentTypes = TEntitiesCast<TDocumentType>;
using TDocumentTypeStats = TEntitiesCast<TDocumentTypeStat>;
using TDocumentTypeStatPs = TEntitiesCast<TDocumentTypeStatP>;
using TItemCategories = TEntitiesCast<TItemCategory>;
using TCostDrvs = TEntitiesCast<TCostDrv>;
using TSubjTypes = TEntitiesCast<TSubjType>;
using TDepartments = TEntitiesCast<TDepartment>;
using TWarehouses = TEntitiesCast<TWarehouse>;
using TSetAccounts = TEntitiesCast<TSetAccount>;
using TSetDocTypeBankStmnts = TEntitiesCast<TSetDocTypeBankStmnt>;
using TCustPosts = TEntitiesCast<TCustPost>;
using TFinReports = TEntitiesCast<TFinReport>;
using TDashboards = TEntitiesCast<TDashboard>;
using TDashReps = TEntitiesCast<TDashRep>;
using TSetDashs = TEntitiesCast<TSetDash>;
using TPELKOs = TEntitiesCast<TPELKO>;
using TReports = TEntitiesCast<TReport>;

using TDocumentTypeSecurity = TSecurityOf<TDocumentType::Kind>;
using TDocumentTypeStatSecurity = TSecurityOf<TDocumentTypeStat::Kind>;
using TDocumentTypeStatPSecurity = TSecurityOf<TDocumentTypeStatP::Kind>;
using TItemCategorySecurity = TSecurityOf<TItemCategory::Kind>;
using TCostDrvSecurity = TSecurityOf<TCostDrv::Kind>;
using TSubjTypeSecurity = TSecurityOf<TSubjType::Kind>;
using TDepartmentSecurity = TSecurityOf<TDepartment::Kind>;
using TWarehouseSecurity = TSecurityOf<TWarehouse::Kind>;
using TSetAccountSecurity = TSecurityOf<TSetAccount::Kind>;
using TSetDocTypeBankStmntSecurity = TSecurityOf<TSetDocTypeBankStmnt::Kind>;
using TCustPostSecurity = TSecurityOf<TCustPost::Kind>;
using TFinReportSecurity = TSecurityOf<TFinReport::Kind>;
using TDashboardSecurity = TSecurityOf<TDashboard::Kind>;
using TDashRepSecurity = TSecurityOf<TDashRep::Kind>;
using TSetDashSecurity = TSecurityOf<TSetDash::Kind>;
using TPELKOSecurity = TSecurityOf<TPELKO::Kind>;
using TReportSecurity = TSecurityOf<TReport::Kind>;

using TDocumentTypeSecurities = TSecuritiesCast<TDocumentTypeSecurity>;
using TDocumentTypeStatSecurities = TSecuritiesCast<TDocumentTypeStatSecurity>;
using TDocumentTypeStatPSecurities = TSecuritiesCast<TDocumentTypeStatPSecurity>;
using TItemCategoriesSecurities = TSecuritiesCast<TItemCategorySecurity>;
using TCostDrvSecurities = TSecuritiesCast<TCostDrvSecurity>;
using TSubjTypeSecurities = TSecuritiesCast<TSubjTypeSecurity>;
using TDepartmentSecurities = TSecuritiesCast<TDepartmentSecurity>;
using TWarehouseSecurities = TSecuritiesCast<TWarehouseSecurity>;
using TSetAccountSecurities = TSecuritiesCast<TSetAccountSecurity>;
using TSetDocTypeBankStmntSecurities = TSecuritiesCast<TSetDocTypeBankStmntSecurity>;
using TCustPostSecurities = TSecuritiesCast<TCustPostSecurity>;
using TFinReportSecurities = TSecuritiesCast<TFinReportSecurity>;
using TDashboardSecurities = TSecuritiesCast<TDashboardSecurity>;
using TDashRepSecurities = TSecuritiesCast<TDashRepSecurity>;
using TSetDashSecurities = TSecuritiesCast<TSetDashSecurity>;
using TPELKOSecurities = TSecuritiesCast<TPELKOSecurity>;
using TReportSecurities = TSecuritiesCast<TReportSecurity>;

/// An empty list of that kind, the function tree included.
std::unique_ptr<TEntities> CreateEntities(TnvAuthEntity kind);

} // namespace korvale
