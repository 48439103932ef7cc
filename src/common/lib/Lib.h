#pragma once

// The facade that hands out the helpers by area: GetLib()->Convert().ToInt(text, 0).
// An operation that needs no state is static, and may as well be called on its class.

#include "common/lib/Convert.h"
#include "common/lib/Shell.h"
#include "common/lib/Str.h"
#include "common/lib/Vrn.h"
#include "common/sql/SQL.h"

namespace korvale {

class TnvComp;
class TnvDialogs;
class TnvGraphics;

class TnvLib : public TnvLibBase {
public:
    TnvConvert& Convert() { return FConvert.Get(); }
    TnvStr& Str() { return FStr.Get(); }
    TnvVrn& Vrn() { return FVrn.Get(); }
    TnvShell& Shell() { return FShell.Get(); }
    TnvSQL& SQL() { return FSQL.Get(); }

    // These need widgets, so controls/ defines them.
    TnvDialogs& Dialogs();
    TnvComp& Comp();
    TnvGraphics& Graphics();

    static QString EmptyStr() { return {}; }

private:
    TLazyHelper<TnvConvert> FConvert;
    TLazyHelper<TnvStr> FStr;
    TLazyHelper<TnvVrn> FVrn;
    TLazyHelper<TnvShell> FShell;
    TLazyHelper<TnvDialogs> FDialogs;
    TLazyHelper<TnvSQL> FSQL;
    TLazyHelper<TnvComp> FCmp;
    TLazyHelper<TnvGraphics> FGraphics;
};

// The process's facade, or a private one with helpers of its own.
std::shared_ptr<TnvLib> GetLib(bool isPrivate = false);

// Those of the shared conversion helper.
TFormatSettings LibFormatSettings();
QChar LibThousandSeparator();
QChar LibDecimalSeparator();

} // namespace korvale
