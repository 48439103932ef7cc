/*
 * Reads and writes files whole, and turns their bytes into text and back. New content goes to a
 * separate file that then takes the place of the old one, through QSaveFile or, for owner-only
 * access, through WriteOwnerOnly and MoveOver. DetectEncoding chooses by the leading bytes, and
 * EncodeText writes the same marks that it looks for.
 */
#include "platform/Files.h"

#include "platform/Exception.h"
#include "platform/FileSystem.h"
#include "platform/Literals.h"
#include "platform/Windows1250.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStringConverter>

namespace korvale {

namespace {

[[noreturn]] void RaiseCannotCreate(const QString& path, const QString& reason)
{
    throw EFCreateError(u"Cannot create file \"%1\". %2"_s.arg(path, reason));
}

bool WriteAll(QFileDevice& file, QByteArrayView content)
{
    // Flushing brings out a failure of buffered writing before the file replaces anything.
    return (content.isEmpty() || file.write(content.data(), content.size()) == content.size()) && file.flush();
}

// QSaveFile can narrow the permissions only once the file exists, and not at all on Windows.
void WriteOwnerOnly(const QString& path, QByteArrayView content)
{
    const QFileInfo info(path);
    // Given a link, the file it leads to is replaced and the link itself stays.
    const QString target = info.isSymLink() ? info.symLinkTarget() : path;
    QFile file(target + u'.' + QString::number(QRandomGenerator::system()->generate64(), 36));
    // NewOnly refuses a name that is already taken, and the permissions are set at creation,
    // before there is any content.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        RaiseCannotCreate(path, file.errorString());
    try {
        if (!WriteAll(file, content))
            throw EOSError(file.errorString());
        MoveOver(file, target);
    } catch (const EOSError& error) {
        // A failed attempt leaves no partial file behind. The error names the caller's path, not
        // the temporary one.
        file.remove();
        RaiseCannotCreate(path, error.Message());
    }
}

QStringConverter::Encoding UnicodeEncoding(TTextEncoding encoding)
{
    if (encoding == TTextEncoding::teUtf8)
        return QStringConverter::Utf8;
    return encoding == TTextEncoding::teUtf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
}

} // namespace

QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        QByteArray content = file.readAll();
        // readAll returns what it got even when reading broke off, so only error() tells a whole
        // file from a part.
        if (file.error() == QFile::NoError)
            return content;
    }
    throw EFOpenError(u"Cannot open file \"%1\". %2"_s.arg(path, file.errorString()));
}

void WriteWholeFile(const QString& path, QByteArrayView content, TFileAccess access)
{
    if (path.isEmpty())
        RaiseCannotCreate(path, u"No file name was given"_s);
    if (access == TFileAccess::faOwnerOnly) {
        WriteOwnerOnly(path, content);
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !WriteAll(file, content) || !file.commit())
        RaiseCannotCreate(path, file.errorString());
}

TTextEncoding DetectEncoding(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return TTextEncoding::teUtf8;
    if (bytes.startsWith("\xFF\xFE"))
        return TTextEncoding::teUtf16LE;
    // Bytes without a mark, empty input included, count as teAnsi.
    return bytes.startsWith("\xFE\xFF") ? TTextEncoding::teUtf16BE : TTextEncoding::teAnsi;
}

QString DecodeText(QByteArrayView bytes)
{
    const TTextEncoding encoding = DetectEncoding(bytes);
    if (encoding == TTextEncoding::teAnsi)
        return FromWindows1250(bytes);
    QStringDecoder decoder(UnicodeEncoding(encoding));
    return decoder.decode(bytes);
}

QByteArray EncodeText(QStringView text, TTextEncoding encoding)
{
    if (encoding == TTextEncoding::teAnsi)
        return ToWindows1250(text);
    // The encoder writes no mark of its own, so one is put before the text: "A" in teUtf16LE
    // becomes FF FE 41 00.
    const QString marked = QChar(QChar::ByteOrderMark) + text.toString();
    QStringEncoder encoder(UnicodeEncoding(encoding));
    return encoder.encode(QStringView(marked));
}

} // namespace korvale
