#pragma once

// The switches on the host program's command line.

#include "platform/Process.h"

namespace korvale {

// Which kinds of test logging were asked for.
struct TnvParamReadAtLog {
    bool FSkinControls = false;
    bool FORM = false;
    bool FSQL = false;

    void Clear() { *this = {}; }
};

class TnvParamRead {
public:
    explicit TnvParamRead(QStringList arguments = ProgramArguments());

    bool IsAutotest() const;
    TnvParamReadAtLog IsAutotestLog() const;

    // Whether the log's rows are to be sent to the debugger too.
    bool IsDebuggerLog() const;

private:
    bool Has(QStringView argument) const;

    QStringList FArguments;
};

const TnvParamRead& GetParamRead();
bool IsAutotestParam();

} // namespace korvale
