// Files that a user imports, or that settings are read from, hold whatever their maker wrote. Each import format
// appends to a memory table or raises one of our errors; a virtual table that loads saves as it was loaded. INI text
// keeps what is written to it across a save, and a list joined as delimited text splits into the same items.

#include "FuzzSupport.h"
#include "component/nvdatabase/exchange/VirtualTable.h"
#include "component/nvdatabase/functions/DbFunctions.h"
#include "dataset/MemoryTable.h"
#include "platform/DelimitedText.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Literals.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace korvale;

namespace {

using enum TFieldType;

// In memory where the system has such a folder, since every save is synced to the disk.
const QString& File()
{
    static const QString memory = u"/dev/shm"_s;
    static const QTemporaryDir folder(
        (QFileInfo(memory).isWritable() ? memory : QDir::tempPath()) + u"/korvale-fuzz-XXXXXX"_s);
    static const QString file = folder.filePath(u"import.dat"_s);
    return file;
}

TMemoryTable& Table()
{
    static TMemoryTable* table = [] {
        auto* created = new TMemoryTable; // For as long as the process runs.
        created->FieldDefs().Add(u"acName"_s, ftString, 40);
        created->FieldDefs().Add(u"acNote"_s, ftWideString, 20);
        created->FieldDefs().Add(u"acText"_s, ftMemo);
        created->FieldDefs().Add(u"anCount"_s, ftLargeint);
        created->FieldDefs().Add(u"anQty"_s, ftInteger);
        created->FieldDefs().Add(u"anRate"_s, ftFloat);
        created->FieldDefs().Add(u"anAmount"_s, ftCurrency);
        created->FieldDefs().Add(u"adDay"_s, ftDate);
        created->FieldDefs().Add(u"adHour"_s, ftTime);
        created->FieldDefs().Add(u"adMoment"_s, ftDateTime);
        created->FieldDefs().Add(u"abDone"_s, ftBoolean);
        created->FieldDefs().Add(u"acData"_s, ftBlob);
        created->Open();
        return created;
    }();
    return *table;
}

// The digest is added, so that the reader goes on past it.
void ImportVirtualTable(QByteArrayView body)
{
    const QByteArray file = body.toByteArray() + QCryptographicHash::hash(body, QCryptographicHash::Sha256);
    WriteWholeFile(File(), file);
    try {
        TnvVirtualTable loaded;
        loaded.LoadFromFile(File());
        const QByteArray saved = loaded.FileContent();
        WriteWholeFile(File(), saved);
        TnvVirtualTable again;
        again.LoadFromFile(File());
        fuzz::Require(again.FileContent() == saved, "a virtual table saves as it was loaded");
    } catch (const Exception&) {
    }
    WriteWholeFile(File(), file);
    TdbFunctions::ImportDatasetFromVTD(Table(), File());
}

void Import(uint8_t format, QByteArrayView bytes)
{
    Table().Clear();
    try {
        switch (format % 4) {
        case 0:
            WriteWholeFile(File(), bytes);
            TdbFunctions::ImportDatasetFromTxt(Table(), File(), format & 8 ? u',' : u';');
            break;
        case 1:
            ImportVirtualTable(bytes);
            break;
        case 2:
            WriteWholeFile(File(), bytes);
            TdbFunctions::ImportDatasetFromXML(Table(), File());
            break;
        default: {
            WriteWholeFile(File(), bytes);
            TdbFunctions::ImportDatasetFromDBF(Table(), File());
            TMemoryTable bare;
            TdbFunctions::ImportDatasetFromDBF(bare, File());
            break;
        }
        }
    } catch (const Exception&) {
    }
}

void ReadIni(QByteArrayView bytes)
{
    const QList<QByteArray> parts = fuzz::SplitAtNuls(bytes, 4);
    WriteWholeFile(File(), parts[3]);
    TMemIniFile ini;
    ini.LoadFromFile(File());
    for (const QString& section : ini.Sections()) {
        for (const QString& key : ini.Keys(section))
            (void)ini.ReadString(section, key, {});
    }
    const QString section = QString::fromUtf8(parts[0]);
    const QString key = QString::fromUtf8(parts[1]);
    try {
        ini.WriteString(section, key, QString::fromUtf8(parts[2]));
    } catch (const EArgumentException&) {
        return;
    }
    const QString written = ini.ReadString(section, key, u"(none)"_s);
    ini.SaveToFile(File());
    TMemIniFile again;
    again.LoadFromFile(File());
    fuzz::Require(again.ReadString(section, key, u"(none)"_s) == written, "an INI entry reads back once saved");
}

void SplitAndJoin(uint8_t how, QByteArrayView bytes)
{
    const TDelimitedTextOptions options{QChar(u",;|\t "[how % 5]), how & 8 ? QChar() : QChar(u'"'), (how & 16) != 0};
    const QStringList items = SplitDelimitedText(QString::fromUtf8(bytes), options);
    if (options.QuoteChar.isNull())
        return;
    fuzz::Require(
        SplitDelimitedText(JoinDelimitedText(items, options), options) == items, "a joined list splits into its items");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::TReader input(data, size);
    const uint8_t choice = input.Byte();
    switch (choice % 3) {
    case 0:
        Import(choice / 3, input.Rest());
        break;
    case 1:
        ReadIni(input.Rest());
        break;
    default:
        SplitAndJoin(choice / 3, input.Rest());
        break;
    }
    return 0;
}
