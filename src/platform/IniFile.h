#pragma once

// INI text in memory. Names ignore case, the first of two equal keys holds, and blanks around names and values are
// dropped. Comments, order and the file's encoding survive a load and a save.
// Entries above the first heading are in the section with the empty name.

#include "platform/Files.h"

#include <QStringList>

namespace korvale {

class TMemIniFile {
public:
    TMemIniFile() = default;
    TMemIniFile(const TMemIniFile&) = default;
    TMemIniFile& operator=(const TMemIniFile&) = default;
    virtual ~TMemIniFile() = default;

    // A file that does not exist reads as empty; one that cannot be read raises EFOpenError.
    void LoadFromFile(const QString& path);

    // A new file is Windows-1250, or UTF-8 with a byte-order mark if that would lose a character.
    void SaveToFile(const QString& path, TFileAccess access = TFileAccess::faDefault) const;

    QString Text() const;
    void SetText(QStringView text);

    virtual QString ReadString(const QString& section, const QString& key, const QString& fallback) const;
    int ReadInteger(const QString& section, const QString& key, int fallback) const;
    bool ReadBool(const QString& section, const QString& key, bool fallback) const;

    // A line break in a name or a value, or "=" in a key, raises EArgumentException.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value); // "1" or "0"

    QStringList Sections() const;
    QStringList Keys(const QString& section) const;
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;

private:
    struct TLine {
        QString Text;
        QString Section; // The one that the line opens or lies in.
        QString Key; // Empty unless the line holds a value.
        QString Value;
    };

    qsizetype IndexOf(const QString& section, const QString& key) const;
    qsizetype EndOfSection(const QString& section);

    QList<TLine> FLines;
    TTextEncoding FEncoding = TTextEncoding::teAnsi;
};

} // namespace korvale
