/*
 * Runs the HTTPS client helper against a real server on loopback, with certificates issued for
 * each case, and pings loopback at the end. Most handlers echo the request, so the answer shows
 * which request it belongs to. Several tests go on using the same helper after a failure, because
 * a refused, cancelled or timed-out request must not spoil the next one.
 */
#include "common/net/HTTPSClientHelper.h"
#include "common/net/Ping.h"

#include "platform/Literals.h"
#include "taxservice/HttpsServer.h"
#include "taxservice/TrustedAuthority.h"

#include <QElapsedTimer>

#include <gmock/gmock.h>

#include <netinet/in.h>
#include <unistd.h>

#include <array>

namespace korvale {

using namespace fixtures;

namespace {

THttpsServerOptions ServedBy(const TTestCertificate& certificate)
{
    return {certificate.CertificateFile(), certificate.KeyFile()};
}

// One byte to a block, so that every character of several bytes is split.
std::optional<THttpsAnswer> Echo(const THttpsRequest& request)
{
    return THttpsAnswer{request.Body, 200, "text/plain", 1};
}

class HTTPSClientHelperThreaded : public testing::Test {
protected:
    TTrustedAuthority FTrust;
    TnvHTTPSClientHelper FHelper;
};

TEST_F(HTTPSClientHelperThreaded, HoldsTheLastAnswerWhole)
{
    const THttpsServer server(ServedBy(TTestCertificate::Server()), Echo);
    FHelper.Client().Post(server.Url(), "first");
    // The letters take two bytes each and the euro sign three, and each byte arrives in its own
    // block. Decoding block by block would garble them, and text left from "first" would show up
    // in Response().
    EXPECT_EQ(FHelper.Client().Post(server.Url(), "čšž €").Status, 200);
    EXPECT_EQ(FHelper.Response(), u"čšž €"_s);

    // A plain http address is refused, and the failure also clears the previous answer.
    EXPECT_THROW(FHelper.Client().Post(server.Url().replace(u"https"_s, u"http"_s), "plain"), EHttpsError);
    EXPECT_EQ(FHelper.Response(), QString());
    // Both successful requests shared one connection, and the refused one opened none.
    EXPECT_EQ(server.ConnectionCount(), 1);
}

TEST_F(HTTPSClientHelperThreaded, RefusesAWrongNameOrRootUnlessToldNotToValidate)
{
    // Each certificate is wrong in one way: the first has a known issuer but another host's name,
    // the second the right address but an unknown issuer.
    for (const TTestCertificate& certificate : {TTestCertificate::Authority().IssueServer(u"DNS:other.invalid"_s),
             TTestCertificate::NewAuthority(u"Stranger"_s).IssueServer(u"IP:127.0.0.1"_s)}) {
        const THttpsServer server(ServedBy(certificate), Echo);
        FHelper.SetValidateCertificate(false);
        EXPECT_EQ(FHelper.Client().Post(server.Url(), "text").Body, "text"_ba);
        // The same helper has just reached this server without validation. The next request must
        // check the certificate anew and not profit from the earlier connection.
        FHelper.SetValidateCertificate(true);
        EXPECT_THAT([&] { FHelper.Client().Post(server.Url(), "text"); },
            testing::ThrowsMessage<EHttpsError>(testing::HasSubstr("certificate")));
    }
}

TEST_F(HTTPSClientHelperThreaded, ShowsItsCertificateToAServerThatDemandsOne)
{
    THttpsServerOptions options = ServedBy(TTestCertificate::Server());
    options.ClientAuthorityFile = TTestCertificate::Authority().CertificateFile();
    // Answers with the certificate that the client presented, so the body proves which one was
    // sent.
    const THttpsServer server(
        options, [](const THttpsRequest& request) { return THttpsAnswer{request.ClientCertificatePem}; });
    EXPECT_THROW(FHelper.Client().Post(server.Url(), {}), EHttpsError);

    const TTestCertificate& company = TTestCertificate::Company();
    // Added after a failed request, the certificate must still be used by the next one.
    FHelper.AddClientCertificate({company.CertificatePem(), company.KeyPem()});
    EXPECT_EQ(FHelper.Client().Post(server.Url(), {}).Body, company.CertificatePem());
}

TEST_F(HTTPSClientHelperThreaded, CancelsOnlyTheRequestThatIsRunning)
{
    const THttpsServer server(ServedBy(TTestCertificate::Server()), [&](const THttpsRequest& request) {
        if (request.Body != "hang")
            return Echo(request);
        // Cancels from inside the handler, when the request is certain to be under way.
        FHelper.Client().CancelRequest();
        // An empty optional means that the server sends no answer.
        return std::optional<THttpsAnswer>();
    });
    EXPECT_THROW(FHelper.Client().Post(server.Url(), "hang"), EHttpsError);
    // With no request running, this must have no effect, above all not on the request that
    // follows.
    FHelper.Client().CancelRequest();
    EXPECT_EQ(FHelper.Client().Post(server.Url(), "next").Body, "next"_ba);
}

TEST_F(HTTPSClientHelperThreaded, GivesUpOnAnAnswerThatDoesNotComeInTime)
{
    const THttpsServer server(ServedBy(TTestCertificate::Server()), [](const THttpsRequest& request) {
        return request.Body == "hang" ? std::optional<THttpsAnswer>() : Echo(request);
    });
    FHelper.Client().Options().Timeout = std::chrono::milliseconds(300);
    QElapsedTimer waited;
    waited.start();
    EXPECT_THAT([&] { FHelper.Client().Post(server.Url(), "hang"); },
        testing::ThrowsMessage<EHttpsError>(testing::HasSubstr("timed out")));
    // A generous limit for slow machines: it only has to show that the 300 ms were respected and
    // the call did not hang.
    EXPECT_LT(waited.elapsed(), 30'000);
    EXPECT_EQ(FHelper.Response(), QString());
    // A handshake alone may take longer than that under the sanitizers.
    FHelper.Client().Options().Timeout = std::chrono::seconds(30);
    EXPECT_EQ(FHelper.Client().Post(server.Url(), "next").Body, "next"_ba);
}

// The system's roots come from SSL_CERT_FILE here, so that a server of either authority can stand on loopback.
TEST(CertificateValidatorThreaded, TrustsTheConfiguredRootsBesideTheSystems)
{
    const TTestCertificate stranger = TTestCertificate::NewAuthority(u"Stranger"_s);
    const TScopedEnvironment system("SSL_CERT_FILE", TTestCertificate::Authority().CertificateFile().toLocal8Bit());
    const TScopedEnvironment configured("KORVALE_TRUSTED_ROOTS", stranger.CertificateFile().toLocal8Bit());
    // Keeps a proxy configured on the machine from taking over the loopback requests.
    const TScopedEnvironment noProxy("no_proxy", "127.0.0.1"_ba);
    // One server for each authority shows that the configured roots add to the system's and don't
    // replace them.
    for (const TTestCertificate& issuer : {TTestCertificate::Authority(), stranger}) {
        const THttpsServer server(ServedBy(issuer.IssueServer(u"IP:127.0.0.1"_s)), Echo);
        TnvHTTPSClientHelper helper;
        EXPECT_EQ(helper.Client().Post(server.Url(), "text").Body, "text"_ba);
    }

    // This server's issuer is among the system's roots, so the request would succeed if a missing
    // file were passed over. It has to raise an error instead.
    const TScopedEnvironment missing("KORVALE_TRUSTED_ROOTS", (stranger.CertificateFile() + u".gone"_s).toLocal8Bit());
    const THttpsServer server(ServedBy(TTestCertificate::Server()), Echo);
    TnvHTTPSClientHelper helper;
    EXPECT_THROW(helper.Client().Post(server.Url(), "text"), EFOpenError);
}

bool MayUseIcmp()
{
    // Systems differ in which kind of ICMP socket an ordinary user may open, so either one will
    // do.
    return std::ranges::any_of(std::array{SOCK_DGRAM, SOCK_RAW}, [](int kind) {
        const int descriptor = socket(AF_INET, kind, IPPROTO_ICMP);
        // The check for a valid descriptor comes first, so close() is called only for a socket
        // that was opened.
        return descriptor >= 0 && close(descriptor) == 0;
    });
}

TEST(PingHost, TellsWhetherTheHostAnswered)
{
    // An empty or impossible host name counts as no answer and doesn't throw.
    EXPECT_FALSE(PingHost({}, 200));
    EXPECT_FALSE(PingHost(u"not a host name"_s, 200));
    if (!MayUseIcmp())
        GTEST_SKIP() << "This user may not open an ICMP socket.";
    EXPECT_TRUE(PingHost(u"127.0.0.1"_s, 60'000));
}

} // namespace

} // namespace korvale
