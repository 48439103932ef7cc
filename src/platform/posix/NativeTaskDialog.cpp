#include "platform/NativeTaskDialog.h"

namespace korvale {

bool HasNativeTaskDialog()
{
    return false;
}

TNativeDialogResult ShowNativeTaskDialog(const TNativeDialogConfig&, const TNativeDialogListener&)
{
    return {};
}

void SendToNativeTaskDialog(quintptr, TNativeDialogMessage, quintptr, qintptr) { }

void SetNativeTaskDialogText(quintptr, TNativeDialogElement, const QString&) { }

} // namespace korvale
