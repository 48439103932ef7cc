/*
 * Puts epDocType into the singleton match set after the base class has initialised, also from the
 * constructor.
 */
#include "forms/exchange/DataExchgParamDB.h"

namespace korvale {

TnvDataExchgParamDB::TnvDataExchgParamDB(QObject* owner)
    : TnvDataExchgParam(owner)
{
    SetUniqueName();
    TnvDataExchgParamDB::DoInit();
}

void TnvDataExchgParamDB::DoInit()
{
    TnvDataExchgParam::DoInit();
    AddSingletonMatch({epDocType});
}

} // namespace korvale
