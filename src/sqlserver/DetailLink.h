#pragma once

// Keeps a query in step with its master by asking the server again. Parameters that are named like fields of the
// master take their values, and the master and detail fields become a condition of the statement.

#include <QString>

class QTimer;

namespace korvale {

class TCustomMSDataSet;

class TDetailLink {
public:
    explicit TDetailLink(TCustomMSDataSet& detail);

    /// Empty when there is no such link.
    QString Condition() const;
    /// Returns whether a parameter has changed.
    bool TakeMasterValues();
    void MasterChanged();

private:
    bool IsInForce() const;
    void FollowFromTimer();
    void Follow();

    TCustomMSDataSet& FDetail;
    QTimer* FTimer = nullptr;
};

} // namespace korvale
