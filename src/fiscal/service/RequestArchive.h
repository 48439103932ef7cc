#pragma once

// The folder in which sent requests are kept.

#include "fiscal/service/FiskalServer.h"

namespace korvale {

// Writes "<action>_<time>.XML", or "<action>_<time>_2.XML" and so on when that exists. Does nothing when there is no
// such folder; raises EFCreateError when the file cannot be written.
void ArchiveRequest(const QString& folder, TWSAction action, const QByteArray& request);

} // namespace korvale
