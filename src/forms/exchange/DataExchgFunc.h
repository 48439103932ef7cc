#pragma once

// The pair of exchanges of a form or a factory: its data and its parameters, each made when first asked for.
// A pair whose owner is neither a form nor a frame is temporary: ClearExchg frees it, so hold it by a QPointer.

#include "forms/exchange/DataExchg.h"
#include "forms/exchange/DataExchgParamDB.h"

namespace korvale {

class TnvDataExchgFunc : public TNVComponent {
    Q_OBJECT

public:
    explicit TnvDataExchgFunc(QObject* owner = nullptr);

    /// Deletes the pair. Raises EAbort instead if it belongs to a form or frame that lives on.
    void Free();

    TnvDataExchg& Data();
    virtual TnvDataExchgParam& Params();
    void Clear();

    /// Frees every temporary pair. The factories call it after each creation and each delivery.
    static void ClearExchg();

protected:
    /// Protected, since ClearExchg could not free a pair on the stack.
    ~TnvDataExchgFunc() override;

private:
    QPointer<TnvDataExchg> FExchgData;
    QPointer<TnvDataExchgParamDB> FExchgParams;
    bool FIsOwnedByLinker;
};

class TnvDataExchgFuncDB : public TnvDataExchgFunc {
    Q_OBJECT

public:
    using TnvDataExchgFunc::TnvDataExchgFunc;

    TnvDataExchgParamDB& Params() override { return static_cast<TnvDataExchgParamDB&>(TnvDataExchgFunc::Params()); }

protected:
    ~TnvDataExchgFuncDB() override = default;
};

/// Whether the component's owner is a form or a frame whose destruction has not begun.
bool BelongsToForm(const QObject& component);

} // namespace korvale
