#pragma once

// Whole files, and the encodings of text files.

#include <QByteArray>
#include <QString>

namespace korvale {

enum class TFileAccess { faDefault, faOwnerOnly };

// Raises EFOpenError.
QByteArray ReadWholeFile(const QString& path);

// Writes beside the file and then replaces it, so a failure leaves the old content. With faOwnerOnly nobody else
// can read the new content at any moment. Raises EFCreateError.
void WriteWholeFile(const QString& path, QByteArrayView content, TFileAccess access = TFileAccess::faDefault);

// All but teAnsi, which is Windows-1250, start with a byte-order mark.
enum class TTextEncoding { teAnsi, teUtf8, teUtf16LE, teUtf16BE };

TTextEncoding DetectEncoding(QByteArrayView bytes);
QString DecodeText(QByteArrayView bytes); // In the encoding detected.
QByteArray EncodeText(QStringView text, TTextEncoding encoding);

} // namespace korvale
