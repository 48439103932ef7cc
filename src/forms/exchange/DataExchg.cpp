#include "forms/exchange/DataExchg.h"

#include "component/nvdatabase/functions/StdProc.h"
#include "forms/exchange/FormLinker.h"

namespace korvale {

using enum TExchangeKind;

TnvDataExchg::TnvDataExchg(QObject* owner)
    : TKeyedExchg(owner)
{
    SetUniqueName();
}

QString TnvDataExchg::DocType() const
{
    return FixLengthZero4(TextOf(TExchgType::ceDocType));
}

QString TnvDataExchg::DocType2() const
{
    return FixLengthZero4(TextOf(TExchgType::ceDocType2));
}

bool TnvDataExchg::SendAll(QObject* receiver)
{
    return TnvFormLinker::Send(receiver, *this, exkRead);
}

bool TnvDataExchg::SendMerge(QObject* receiver)
{
    return TnvFormLinker::Send(receiver, *this, exkMerge);
}

bool TnvDataExchg::ReadAll(QObject* receiver)
{
    return TnvFormLinker::Send(receiver, *this, exkWrite);
}

bool TnvDataExchg::SendToEach(const TnvComponentArray& receivers, TExchangeKind kind)
{
    // Any delivery may free a later receiver, or this exchange; the rest are then served from a spare one.
    const QList<QPointer<QObject>> guarded(receivers.begin(), receivers.end());
    const QPointer<TnvDataExchg> self = this;
    TnvDataExchg contents;
    contents.Assign(*this);

    bool allAccepted = true;
    for (const QPointer<QObject>& receiver : guarded) {
        TnvDataExchg spare;
        spare.Assign(contents);
        allAccepted = TnvFormLinker::Send(receiver, self ? *self : spare, kind) && allAccepted;
        if (self)
            self->Assign(contents);
    }
    return allAccepted;
}

} // namespace korvale
