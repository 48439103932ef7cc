#pragma once

// The compiled-in texts of the standard dialogs, which a translation may replace at run time.

#include <QString>

namespace korvale {

enum class TResourceString { rsMsgDlgConfirm, rsMsgDlgOK, rsMsgDlgCancel };

QString LoadResourceString(TResourceString resource);
void ReplaceResourceString(TResourceString resource, const QString& text);

} // namespace korvale
