/*
 * Holds an INI text as a list of lines, each with its raw text, section, key and value. SetText
 * fills the list; reads search it through IndexOf, and writes replace or insert single lines.
 * Headings, comments and other lines without an entry stay in the list with an empty key, so Text
 * gives them back where they were. Loading also remembers the encoding for the next save.
 */
#include "platform/IniFile.h"

#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/Text.h"
#include "platform/Windows1250.h"

#include <QFile>

namespace korvale {

namespace {

bool IsHeading(QStringView line)
{
    line = TrimmedView(line);
    return line.startsWith(u'[') && line.endsWith(u']');
}

bool HasLineBreak(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

void AppendOnce(QStringList& names, const QString& name)
{
    if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
        names.append(name);
}

} // namespace

void TMemIniFile::LoadFromFile(const QString& path)
{
    // A file that does not exist loads as an empty one, while one that exists but cannot be read
    // raises.
    const QByteArray bytes = QFile::exists(path) ? ReadWholeFile(path) : QByteArray();
    FEncoding = DetectEncoding(bytes);
    SetText(DecodeText(bytes));
}

void TMemIniFile::SaveToFile(const QString& path, TFileAccess access) const
{
    const QString text = Text();
    // Text that Windows-1250 cannot hold is saved as UTF-8 instead of losing characters. The mark
    // it then carries lets the next load recognise it.
    const bool lossy = FEncoding == TTextEncoding::teAnsi && !FitsWindows1250(text);
    WriteWholeFile(path, EncodeText(text, lossy ? TTextEncoding::teUtf8 : FEncoding), access);
}

QString TMemIniFile::Text() const
{
    QStringList lines;
    for (const TLine& line : FLines)
        lines.append(line.Text);
    return JoinLines(lines);
}

void TMemIniFile::SetText(QStringView text)
{
    FLines.clear();
    // Entries before the first heading belong to the section with the empty name.
    QString section;
    for (const QString& line : SplitLines(text)) {
        const QStringView content = TrimmedView(line);
        const qsizetype equals = content.indexOf(u'=');
        // The heading line itself already carries the new section, so Sections also finds a
        // section without entries.
        if (IsHeading(content))
            section = Trim(content.sliced(1).chopped(1));
        if (IsHeading(content) || content.startsWith(u';') || equals < 0)
            FLines.append({line, section, {}, {}});
        else
            FLines.append({line, section, Trim(content.first(equals)), Trim(content.sliced(equals + 1))});
    }
}

QString TMemIniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const
{
    const qsizetype index = IndexOf(section, key);
    // A key that is present with an empty value returns that empty value, not the fallback.
    return index < 0 ? fallback : FLines[index].Value;
}

int TMemIniFile::ReadInteger(const QString& section, const QString& key, int fallback) const
{
    // A missing key reads as empty text, which is no number, so one fallback covers both cases.
    return StrToIntDef(ReadString(section, key, {}), fallback);
}

bool TMemIniFile::ReadBool(const QString& section, const QString& key, bool fallback) const
{
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void TMemIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const QString name = Trim(key);
    // Such a line would read back as something else: split at an earlier equals sign, taken for a
    // comment or a heading, or broken in two.
    if (name.isEmpty() || name.contains(u'=') || name.startsWith(u';') || name.startsWith(u'[')
        || HasLineBreak(section + key + value))
        throw EArgumentException(
            u"The entry \"%1\" of section \"%2\" cannot be written as INI text"_s.arg(key, section));

    // The raw text keeps the blanks around the value, but Value is trimmed just as SetText would
    // do it, so reading gives the same before and after a save.
    const TLine line{name + u'=' + value, Trim(section), name, Trim(value)};
    // An existing entry keeps its place, but its line is rewritten whole, with the key spelled as
    // given here.
    if (const qsizetype index = IndexOf(line.Section, name); index >= 0)
        FLines[index] = line;
    else
        FLines.insert(EndOfSection(line.Section), line);
}

void TMemIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TMemIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteInteger(section, key, value ? 1 : 0);
}

QStringList TMemIniFile::Sections() const
{
    QStringList sections;
    for (const TLine& line : FLines)
        AppendOnce(sections, line.Section);
    return sections;
}

QStringList TMemIniFile::Keys(const QString& section) const
{
    QStringList keys;
    for (const TLine& line : FLines) {
        if (SameText(line.Section, TrimmedView(section)))
            AppendOnce(keys, line.Key);
    }
    return keys;
}

bool TMemIniFile::SectionExists(const QString& section) const
{
    return Sections().contains(Trim(section), Qt::CaseInsensitive);
}

bool TMemIniFile::ValueExists(const QString& section, const QString& key) const
{
    return IndexOf(section, key) >= 0;
}

qsizetype TMemIniFile::IndexOf(const QString& section, const QString& key) const
{
    const QStringView sectionName = TrimmedView(section);
    const QStringView keyName = TrimmedView(key);
    // An empty key finds nothing; otherwise it would match the first heading or comment.
    for (qsizetype i = 0; i < FLines.size() && !keyName.isEmpty(); ++i) {
        if (SameText(FLines[i].Key, keyName) && SameText(FLines[i].Section, sectionName))
            return i;
    }
    return -1;
}

// Where the section's next entry goes. A section that is missing is begun.
qsizetype TMemIniFile::EndOfSection(const QString& section)
{
    // Going backwards passes over the blank lines and comments that trail the section. With "[A]",
    // "x=1", "" and "[B]", a new entry of A goes to index 2, right after "x=1".
    for (qsizetype end = FLines.size(); end > 0; --end) {
        const TLine& line = FLines.at(end - 1);
        if (SameText(line.Section, section) && (!line.Key.isEmpty() || IsHeading(line.Text)))
            return end;
    }
    // Entries without a section have to stand above the first heading, so they go to the top.
    if (section.isEmpty())
        return 0;
    // This adds to FLines before WriteString inserts its line, and the index returned is the one
    // just after the new heading.
    FLines.append({u'[' + section + u']', section, {}, {}});
    return FLines.size();
}

} // namespace korvale
