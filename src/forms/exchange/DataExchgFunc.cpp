#include "forms/exchange/DataExchgFunc.h"

#include "controls/base/Form.h"
#include "forms/exchange/FormLinker.h"
#include "forms/host/Frame.h"
#include "platform/Exception.h"
#include "platform/Owner.h"

namespace korvale {

namespace {

class TTemporaryPairs {
public:
    ~TTemporaryPairs() { FreeAll(); }

    void Add(QObject* pair)
    {
        FPairs.removeAll(nullptr);
        FPairs.append(pair);
    }

    void FreeAll()
    {
        while (!FPairs.isEmpty())
            delete FPairs.takeLast().data();
    }

private:
    QList<QPointer<QObject>> FPairs;
};

TTemporaryPairs& TemporaryPairs()
{
    static TTemporaryPairs pairs;
    return pairs;
}

} // namespace

bool BelongsToForm(const QObject& component)
{
    // An owner that is freeing its components has already lost the class that made it a form or a frame.
    const QObject* owner = OwnerOf(&component);
    return qobject_cast<const TForm*>(owner) || dynamic_cast<const InvFrame*>(owner);
}

TnvDataExchgFunc::TnvDataExchgFunc(QObject* owner)
    : TNVComponent(owner)
    , FIsOwnedByLinker(qobject_cast<TnvFormLinker*>(owner) != nullptr)
{
    if (!BelongsToForm(*this))
        TemporaryPairs().Add(this);
}

TnvDataExchgFunc::~TnvDataExchgFunc()
{
    Clear();
    if (FIsOwnedByLinker)
        return;
    delete FExchgData.data();
    delete FExchgParams.data();
}

void TnvDataExchgFunc::Free()
{
    if (BelongsToForm(*this))
        Abort();
    delete this;
}

TnvDataExchg& TnvDataExchgFunc::Data()
{
    if (!FExchgData)
        FExchgData = new TnvDataExchg(OwnerOf(this));
    return *FExchgData;
}

TnvDataExchgParam& TnvDataExchgFunc::Params()
{
    if (!FExchgParams)
        FExchgParams = new TnvDataExchgParamDB(OwnerOf(this));
    return *FExchgParams;
}

void TnvDataExchgFunc::Clear()
{
    if (FExchgData)
        FExchgData->Clear();
    if (FExchgParams)
        FExchgParams->Clear();
}

void TnvDataExchgFunc::ClearExchg()
{
    TemporaryPairs().FreeAll();
}

} // namespace korvale
