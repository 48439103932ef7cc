/*
 * Keeps a detail dataset in step with its master by asking the server again. Condition adds the
 * link to the detail's WHERE, TakeMasterValues fills the parameters it names, and MasterChanged
 * leads to Follow, at once or after a delay, which runs the statement again if a value has
 * changed.
 */
#include "sqlserver/DetailLink.h"

#include "common/ui/UserInterface.h"
#include "platform/Literals.h"
#include "platform/Variant.h"
#include "sqlserver/CustomMSDataSet.h"

#include <QThread>
#include <QTimer>

namespace korvale {

TDetailLink::TDetailLink(TCustomMSDataSet& detail)
    : FDetail(detail)
{
}

bool TDetailLink::IsInForce() const
{
    return FDetail.MasterSource() && !FDetail.Options().LocalMasterDetail;
}

QString TDetailLink::Condition() const
{
    if (!IsInForce())
        return {};
    const QStringList details = SplitFieldNames(FDetail.DetailFields());
    const QStringList masters = SplitFieldNames(FDetail.MasterFields());
    QStringList terms;
    // Fields pair up by position and a surplus on either side is ignored: details "OrderId;Line"
    // with masters "Id;No" give "OrderId = :Id AND Line = :No".
    for (qsizetype index = 0; index < std::min(details.size(), masters.size()); ++index)
        terms << u"%1 = :%2"_s.arg(details[index], masters[index]);
    return terms.join(u" AND ");
}

bool TDetailLink::TakeMasterValues()
{
    if (!IsInForce())
        return false;
    const TDataSet* master = FDetail.ActiveMaster();
    const QStringList linked = SplitFieldNames(FDetail.MasterFields());
    bool changed = false;
    for (TParam& param : FDetail.Params()) {
        const QVariant previous = param.Value();
        // Any parameter named like a master field takes its value, linked or not. Without such a
        // field only linked parameters are cleared; the others keep what the caller set.
        if (const TField* field = master ? master->FindField(param.Name()) : nullptr)
            param.AssignField(*field);
        else if (linked.contains(param.Name(), Qt::CaseInsensitive))
            param.Clear();
        changed = changed || !VarSameValue(previous, param.Value());
    }
    return changed;
}

void TDetailLink::MasterChanged()
{
    const int delay = FDetail.Options().DetailDelay;
    const QThread* thread = QThread::currentThread();
    if (delay <= 0 || thread->loopLevel() == 0 || thread != FDetail.thread())
        return Follow();

    if (!FTimer) {
        FTimer = new QTimer(&FDetail);
        FTimer->setSingleShot(true);
        QObject::connect(FTimer, &QTimer::timeout, FTimer, [this] { FollowFromTimer(); });
    }
    // Starting again restarts the wait: with a delay of 300, changes at 0 and 200 ms cause one
    // query, at 500 ms.
    FTimer->start(delay);
}

/// Under the event loop there is no caller to take an error.
void TDetailLink::FollowFromTimer()
{
    try {
        Follow();
    } catch (const EAbort&) {
        return;
    } catch (const std::exception& error) {
        UserInterface()->MessageDialog(ExceptionMessage(error), TMsgDlgType::mtError, TMsgDlgBtn::mbOK, mrOk);
    }
}

void TDetailLink::Follow()
{
    if (!FDetail.Active())
        return;
    FDetail.CheckBrowseMode();
    // Equal values save the round trip.
    if (!TakeMasterValues())
        return;
    try {
        FDetail.InternalRefresh();
    } catch (...) {
        FDetail.Close(); // Its rows are those of another master.
        throw;
    }
    FDetail.ResetRows(true);
}

} // namespace korvale
