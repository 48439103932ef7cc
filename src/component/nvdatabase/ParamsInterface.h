#pragma once

// A procedure's parameters for code that expects the return value first, under the name "RESULT".

#include "dataset/Params.h"

namespace korvale {

class TnvStoredProc;

class TnvParamsInterface {
public:
    explicit TnvParamsInterface(TnvStoredProc& storedProc);

    int Count() const;
    /// Where there is no "RESULT" in front, the first parameter has both index 0 and index 1.
    TParam& Items(int index) const;
    void SetItems(int index, const TParam& param) const { Items(index) = param; }
    /// These look for "RESULT" when asked for "RETURN_VALUE".
    TParam& ParamByName(const QString& name) const;
    TParam* FindParam(const QString& name) const;

private:
    TnvStoredProc& FStoredProc;
};

} // namespace korvale
