#pragma once

// The file operations that Qt does not offer.

#include <QString>

QT_FORWARD_DECLARE_CLASS(QFile)

namespace korvale {

// Forces what was written to the disk, closes the file and puts it in the place of `target` in one step.
// Raises EOSError.
void MoveOver(QFile& written, const QString& target);

} // namespace korvale
