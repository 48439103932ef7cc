#pragma once

// The plain query: a statement or a batch, with or without rows.

#include "sqlserver/CustomMSDataSet.h"

namespace korvale {

class TMSQuery : public TCustomMSDataSet {
    Q_OBJECT

public:
    explicit TMSQuery(QObject* owner = nullptr)
        : TCustomMSDataSet(owner)
    {
    }
};

} // namespace korvale
