#pragma once

// The cached queries of the certificate table.

#include "component/nvdatabase/cache/CacheDatasets.h"

namespace korvale {

class TSignDatasets : public TCacheDatasets {
    Q_OBJECT

public:
    // Each gives a copy on its first row, never null, and raises EDatabaseError when the query fails.
    TCachedCopy DatasetSetCertificate(int certificateId);
    TCachedCopy DatasetSetCertificateGroup(int group, int subgroup, int userId); // Asks the server every time.

private:
    QPointer<TnvDatasetCache> FDatasetSetCertificate;
    QPointer<TnvDatasetCache> FDatasetSetCertificateGroup;
};

// The calling thread's, since a cache serves one thread at a time.
TSignDatasets& GetSignDatasets();

} // namespace korvale
