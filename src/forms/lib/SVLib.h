#pragma once

// The facade through which the product family's code reaches the helpers. They are other objects than those of GetLib,
// so its conversions have format settings of their own.

#include "common/lib/Lib.h"
#include "controls/helpers/Dialogs.h"
#include "forms/lib/SVComp.h"

namespace korvale {

class TnvSVConvert : public TnvConvert {
public:
    /// By the user's settings with that date separator; the null character keeps theirs.
    static QString DateToStr(const QString& format, TDateTime value, QChar dateSeparator);
};

class TnvSVDialogs : public TnvDialogs {
public:
    /// The text that the user confirmed, or else the default.
    static QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue);
};

class TnvSVStr : public TnvStr { };
class TnvSVVrn : public TnvVrn { };
class TnvSVShell : public TnvShell { };

class TnvSVLib : public TnvLibBase {
public:
    TnvSVConvert& Convert() { return FConvert.Get(); }
    TnvSVStr& Str() { return FStr.Get(); }
    TnvSVVrn& Vrn() { return FVrn.Get(); }
    TnvSVShell& Shell() { return FShell.Get(); }
    TnvSVComp& Comp() { return FComp.Get(); }
    TnvSVDialogs& Dialogs() { return FDialogs.Get(); }

    static QString EmptyStr() { return {}; }

private:
    TLazyHelper<TnvSVConvert> FConvert;
    TLazyHelper<TnvSVStr> FStr;
    TLazyHelper<TnvSVVrn> FVrn;
    TLazyHelper<TnvSVShell> FShell;
    TLazyHelper<TnvSVComp> FComp;
    TLazyHelper<TnvSVDialogs> FDialogs;
};

TnvSVLib& GetSVLib();

} // namespace korvale
