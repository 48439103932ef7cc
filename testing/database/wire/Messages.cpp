#include "database/wire/Messages.h"

#include "database/Engine.h"
#include "database/wire/WireTypes.h"
#include "platform/Literals.h"

namespace korvale::testdb {

namespace {

enum TPreLoginOption : std::uint8_t { poVersion, poEncryption, poInstance, poThread, poMars, poEnd = 0xFF };
constexpr char EncryptionNotSupported = 2;

// Where the login record keeps its flags, and the offset and length of each text.
enum TLoginOffset : std::size_t {
    loSecondFlags = 25,
    loHost = 36,
    loUser = 40,
    loPassword = 44,
    loApplication = 48,
    loDatabase = 68,
};
constexpr std::uint8_t IntegratedSecurity = 0x80;

constexpr std::uint16_t CalledByNumber = 0xFFFF;
constexpr std::uint8_t NextCall = 0xFF;
enum TArgumentFlag : std::uint8_t { afOutput = 1, afDefault = 2 };

// Their numbers start at 1.
constexpr std::array NumberedProcedures{"sp_cursor", "sp_cursoropen", "sp_cursorprepare", "sp_cursorexecute",
    "sp_cursorprepexec", "sp_cursorunprepare", "sp_cursorfetch", "sp_cursoroption", "sp_cursorclose", "sp_executesql",
    "sp_prepare", "sp_execute", "sp_prepexec", "sp_prepexecrpc", "sp_unprepare"};

enum TTransactionRequest : std::uint16_t { trBegin = 5, trCommit = 7, trRollback = 8, trSave = 9 };
constexpr std::uint8_t BeginAnother = 1;

// Their numbers start at 1; 0 keeps the level.
constexpr std::array IsolationLevels{
    "READ UNCOMMITTED", "READ COMMITTED", "REPEATABLE READ", "SERIALIZABLE", "SNAPSHOT"};

QString NameOfNumber(std::span<const char* const> names, std::size_t number)
{
    if (number < 1 || number > names.size())
        throw EProtocolError("the number " + std::to_string(number) + " stands for nothing");
    return QString::fromLatin1(names[number - 1]);
}

TByteReader ReaderAt(std::string_view body, std::size_t offset)
{
    TByteReader reader(body);
    reader.Bytes(offset);
    return reader;
}

TByteReader ReaderAfterHeaders(std::string_view body)
{
    return ReaderAt(body, TByteReader(body).U32());
}

std::string_view LoginField(std::string_view body, TLoginOffset field)
{
    TByteReader entry = ReaderAt(body, field);
    const std::size_t offset = entry.U16();
    return ReaderAt(body, offset).Bytes(std::size_t(entry.U16()) * 2);
}

QString UnscramblePassword(std::string_view scrambled)
{
    std::string bytes;
    for (const char byte : scrambled)
        bytes.push_back(char(std::rotl(std::uint8_t(byte ^ 0xA5), 4)));
    return FromUtf16(bytes);
}

TRemoteCall ReadRemoteCall(TByteReader& reader)
{
    TRemoteCall call;
    const std::uint16_t length = reader.U16();
    call.Name = length == CalledByNumber ? NameOfNumber(NumberedProcedures, reader.U16()) : reader.Text(length);
    reader.U16(); // hints on recompiling and on metadata
    while (!reader.AtEnd() && reader.Peek() != NextCall) {
        TArgument& argument = call.Arguments.emplace_back();
        argument.Name = reader.ShortText();
        const std::uint8_t flags = reader.U8();
        argument.Output = flags & afOutput;
        argument.UseDefault = flags & afDefault;
        ReadTypedValue(reader, argument);
    }
    return call;
}

QString ReadNamed(TByteReader& reader, const QString& statement)
{
    QString name = reader.ShortText();
    return name.isEmpty() ? statement : statement + u" ["_s + name.replace(u"]"_s, u"]]"_s) + u']';
}

QString ReadBegin(TByteReader& reader)
{
    QString sql;
    if (const std::uint8_t level = reader.U8())
        sql = u"SET TRANSACTION ISOLATION LEVEL %1; "_s.arg(NameOfNumber(IsolationLevels, level));
    return sql + ReadNamed(reader, u"BEGIN TRANSACTION"_s);
}

QString ReadEnd(TByteReader& reader, const QString& statement)
{
    const QString sql = ReadNamed(reader, statement);
    return reader.U8() & BeginAnother ? sql + u"; "_s + ReadBegin(reader) : sql;
}

} // namespace

bool PreLoginAsksForMars(std::string_view body)
{
    TByteReader reader(body);
    for (std::uint8_t option = reader.U8(); option != poEnd; option = reader.U8()) {
        const std::size_t offset = reader.BigEndianU16();
        const std::size_t size = reader.BigEndianU16();
        if (option == poMars && size > 0)
            return ReaderAt(body, offset).U8() != 0;
    }
    return false;
}

std::string PreLoginAnswer(bool mars)
{
    const std::pair<TPreLoginOption, std::string> options[] = {
        {poVersion, {VersionMajor, VersionMinor, char(VersionBuild >> 8), char(VersionBuild & 0xFF), 0, 0}},
        {poEncryption, {EncryptionNotSupported}},
        {poInstance, {'\0'}},
        {poThread, {}},
        {poMars, {char(mars)}},
    };
    constexpr std::size_t entrySize = 5;

    TByteWriter writer;
    std::string values;
    for (const auto& [option, value] : options) {
        writer.U8(option);
        writer.BigEndianU16(std::size(options) * entrySize + 1 + values.size());
        writer.BigEndianU16(value.size());
        values += value;
    }
    writer.U8(poEnd);
    return writer.Data() + values;
}

TLoginMessage ParseLogin(std::string_view body)
{
    TByteReader reader(body);
    reader.U32(); // the record's size
    return {
        .ProtocolVersion = reader.U32(),
        .PacketSize = reader.U32(),
        .WindowsLogin = (ReaderAt(body, loSecondFlags).U8() & IntegratedSecurity) != 0,
        .Host = FromUtf16(LoginField(body, loHost)),
        .User = FromUtf16(LoginField(body, loUser)),
        .Password = UnscramblePassword(LoginField(body, loPassword)),
        .Application = FromUtf16(LoginField(body, loApplication)),
        .Database = FromUtf16(LoginField(body, loDatabase)),
    };
}

QString ParseBatch(std::string_view body)
{
    return FromUtf16(ReaderAfterHeaders(body).Rest());
}

std::vector<TRemoteCall> ParseRemoteCalls(std::string_view body)
{
    TByteReader reader = ReaderAfterHeaders(body);
    std::vector<TRemoteCall> calls;
    do {
        calls.push_back(ReadRemoteCall(reader));
    } while (!reader.AtEnd() && reader.U8() == NextCall && !reader.AtEnd());
    return calls;
}

QString ParseTransactionRequest(std::string_view body)
{
    TByteReader reader = ReaderAfterHeaders(body);
    switch (reader.U16()) {
    case trBegin:
        return ReadBegin(reader);
    case trCommit:
        return ReadEnd(reader, u"COMMIT TRANSACTION"_s);
    case trRollback:
        return ReadEnd(reader, u"ROLLBACK TRANSACTION"_s);
    case trSave:
        return ReadNamed(reader, u"SAVE TRANSACTION"_s);
    default:
        throw EProtocolError("distributed transactions are not supported");
    }
}

} // namespace korvale::testdb
