#pragma once

// The two queries of the certificate table. Both raise their errors.

namespace korvale {

class TnvDataset;

// These turn a new dataset into the query.
void ConfigureCertificateQuery(TnvDataset& query);
void ConfigureCertificateGroupQuery(TnvDataset& query);

void SetCertificateParams(TnvDataset& query, int certificateId);
void SetCertificateGroupParams(TnvDataset& query, int group, int subgroup, int userId);

} // namespace korvale
