// What CalcZoi costs beyond the work that cannot be avoided, and whether it keeps any memory.

#include "Ratio.h"

#include "database/Server.h"
#include "fixtures/SampleCompany.h"
#include "library/korvale.h"
#include "sqlserver/odbc/Api.h"

#include <benchmark/benchmark.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>

#include <malloc.h>

namespace korvale::bench {

namespace {

using fixtures::TSampleCompany;

// Its threads do not count towards a benchmark's processor time.
struct TCompanyServer : testdb::TServer {
    TCompanyServer()
        : TServer({.KeepRequests = false})
    {
        RunScript(TSampleCompany::Script());
        // The pointers lead into the strings themselves, temporaries included, and those last
        // until the call of Init has returned.
        const auto wide = [](const QString& text) { return reinterpret_cast<KorvaleText>(text.utf16()); };
        Init(wide(Address()), wide(Options().Database), wide(Options().User), wide(Options().Password));
    }

    // Built before the constructor's body runs, so it exists by the time of the script and of
    // Init, and it is destroyed before the server.
    TSampleCompany Company;
};

// One server for all the benchmarks here, set up at the first call, so that Init runs once.
// Callers reach it before their timed loop, which keeps the set-up out of the figures.
const TCompanyServer& Server()
{
    static const TCompanyServer server;
    return server;
}

// An empty result counts as a failure: the benchmark is then skipped with the library's own error
// text, and the remaining calls are not made.
void MakeMarks(benchmark::State& state, int count)
{
    Server();
    for (int i = 0; i < count; ++i) {
        // As a count of days from 30 December 1899, 42434.5 is noon on 5 March 2016, the time in
        // the text that OpenAndSign signs.
        if (!*CalcZoi(u"12345678", 42434.5, u"42", u"TRGOVINA1", u"BLAG1", 12.5, 1))
            return state.SkipWithError(qUtf8Printable(QString::fromUtf16(GetLastErrorText())));
    }
}

void Mark(benchmark::State& state)
{
    // One call ahead of the loop takes the costs of first use. If it fails, the loop does not run
    // at all.
    MakeMarks(state, 1);
    for ([[maybe_unused]] auto iteration : state)
        MakeMarks(state, 1);
}

// Fetches the first row only and takes its first column as binary data, up to the 8192 bytes of
// the buffer.
QByteArray ReadCertificate(SQLHDBC connection)
{
    static const QString sql = u"select acCertificate, acInfo, acState, anUserId from tSV_Certificates "
                               "where anGroup = 100 and anGroupSub = 102 and (anUserId = 0 or anUserId is null)"_s;
    const odbc::TStatementHandle statement = odbc::NewStatement(connection);
    QByteArray bytes(8192, Qt::Uninitialized);
    SQLLEN size = 0;
    SQLExecDirectW(statement.get(), odbc::ToWide(sql), SQL_NTS);
    SQLFetch(statement.get());
    SQLGetData(statement.get(), 1, SQL_C_BINARY, bytes.data(), bytes.size(), &size);
    // Runs through whatever results are left, so that the connection is free for the query of the
    // next pass.
    while (SQL_SUCCEEDED(SQLMoreResults(statement.get()))) { }
    return bytes.left(size);
}

// Returns false if the file cannot be read or opened, since the key then stays null, and also if
// the signing fails.
bool OpenAndSign(const QByteArray& file)
{
    // d2i_PKCS12 moves the pointer it is given past what it has read, hence a pointer of its own.
    const auto* next = reinterpret_cast<const unsigned char*>(file.constData());
    const THandle<PKCS12, PKCS12_free> container(d2i_PKCS12(nullptr, &next, file.size()));
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    PKCS12_parse(container.get(), TSampleCompany::PassPhrase.toUtf8().constData(), &key, &certificate, nullptr);
    const THandle<EVP_PKEY, EVP_PKEY_free> keyOwner(key);
    const THandle<X509, X509_free> certificateOwner(certificate);

    constexpr unsigned char text[] = "1234567805.03.2016 12:00:0042TRGOVINA1BLAG112.50";
    unsigned char signature[256];
    // Goes in as the room in the buffer and comes out as the length of the signature.
    size_t size = sizeof signature;
    const THandle<EVP_MD_CTX, EVP_MD_CTX_free> signer(EVP_MD_CTX_new());
    // The length leaves out the null that ends the literal.
    return key && EVP_DigestSignInit(signer.get(), nullptr, EVP_sha1(), nullptr, key) == 1
        && EVP_DigestSign(signer.get(), signature, &size, text, sizeof text - 1) == 1;
}

// One ODBC query, opening the PKCS#12 file, and one signature.
void BareWork(benchmark::State& state)
{
    // Loaded once for the process. The last argument keeps OpenSSL's default provider available
    // beside the legacy one.
    [[maybe_unused]] static const auto* const legacy = OSSL_PROVIDER_try_load(nullptr, "legacy", 1);
    const testdb::TServerOptions& login = Server().Options();
    const QString text = u"Driver=FreeTDS;Server=127.0.0.1;Port=%1;TDS_Version=7.4;Database=%2;UID=%3;PWD=%4"_s.arg(
        QString::number(Server().Port()), login.Database, login.User, login.Password);
    // The login happens once, outside the loop: a pass is charged for the query, the opening of
    // the file and the signature.
    const odbc::TEnvironmentHandle environment = odbc::NewEnvironment();
    const odbc::TConnectionHandle connection = odbc::NewConnection(environment.get());
    SQLDriverConnectW(connection.get(), nullptr, odbc::ToWide(text), SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);

    for ([[maybe_unused]] auto iteration : state) {
        if (!OpenAndSign(ReadCertificate(connection.get())))
            state.SkipWithError("The bare work did not sign");
    }
    SQLDisconnect(connection.get());
}

// The first thousand calls or so fill what stays for good, OpenSSL's caches above all: what a second 10,000 calls add
// after a first 10,000 is what would grow with each call.
void ManyMarks(benchmark::State& state)
{
    // Bytes in use in the heap plus those in blocks that malloc mapped separately.
    const auto heapInUse = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
    MakeMarks(state, 10'000);
    for ([[maybe_unused]] auto iteration : state) {
        state.counters["before"] = heapInUse();
        MakeMarks(state, 10'000);
        state.counters["after"] = heapInUse();
    }
}

BENCHMARK(Mark)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareWork)->Unit(benchmark::kMicrosecond);
// A single run, because TBestFigures keeps the minimum of each counter by itself: over several
// repetitions, "before" and "after" could come from different ones.
BENCHMARK(ManyMarks)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(1);

const TRatio Cost{"CalcZoi / bare query, PKCS#12 and signature", {"Mark"}, {"BareWork"}, AtMost(1.15)};
// If 20 MB are in use after the first 10,000 calls, the second 10,000 may add 200 kB, or 20 bytes
// a call.
const TRatio Memory{"Heap after a second 10,000 calls of CalcZoi / after the first", {"ManyMarks", "after"},
    {"ManyMarks", "before"}, AtMost(1.01)};

} // namespace

} // namespace korvale::bench
