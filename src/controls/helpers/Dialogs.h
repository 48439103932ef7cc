#pragma once

// The helper that asks the user for a file to open or to save.

#include "common/lib/LibBase.h"

#include <QFlags>
#include <QString>

namespace korvale {

enum class TOpenOption { ofAllowMultiSelect = 1, ofFileMustExist = 2, ofNoDereferenceLinks = 4 };
Q_DECLARE_FLAGS(TOpenOptions, TOpenOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TOpenOptions)

struct TnvFileOpenOptions {
    QString Filter; ///< Descriptions and masks by turns: "Besedilo|*.txt;*.csv|Vse datoteke|*.*".
    QString InitialDir;
    TOpenOptions OpenOptions;

    void Clear() { *this = {}; }
};

class TnvDialogs : public TnvLibBase {
public:
    /// Several files come back with commas between them. Cancelling leaves `fileName` as it was.
    static bool OpenFile(QString& fileName, const TnvFileOpenOptions& options = {});

    /// A name that is entered without an extension gets `extension`. Cancelling empties `fileName`.
    static bool Save(QString& fileName, const QString& extension);
};

} // namespace korvale
