#pragma once

// The messages of the catalogue resources/NVMSG.ini. Safe on any thread.

#include <QString>

namespace korvale {

QString GetMsgText(const QString& key);

// A pattern for Format that takes the file's name.
QString MsgFileCreationFinished();

} // namespace korvale
