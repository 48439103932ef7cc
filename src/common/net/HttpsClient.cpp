/*
 * Sends one POST at a time through libcurl and collects the status, charset and body of the
 * answer. THttpsClient::Post passes its options and the trusted roots to TSession, which sets up
 * the easy handle, drives it in Run and resets it afterwards. A transfer that fails ends in
 * EHttpsError. CancelRequest comes from another thread and meets the transfer only through
 * FCancelled and a wakeup.
 */
#include "common/net/HttpsClient.h"

#include "platform/Handle.h"
#include "platform/Literals.h"

#include <curl/curl.h>

#include <QByteArrayList>
#include <QRegularExpression>
#include <QScopeGuard>

#include <atomic>

namespace korvale {

namespace {

using THeaderList = THandle<curl_slist, curl_slist_free_all>;

// libcurl counts its users, so a host that uses it too is not disturbed by either call.
struct TCurlUse {
    TCurlUse() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~TCurlUse() { curl_global_cleanup(); }
    Q_DISABLE_COPY_MOVE(TCurlUse)
};

THeaderList HeaderList(const THttpsOptions& options)
{
    QByteArrayList lines{"Expect:"}; // No pause for a "100 Continue".
    if (!options.ContentType.isEmpty())
        lines += "Content-Type: " + options.ContentType;
    if (!options.Accept.isEmpty())
        lines += "Accept: " + options.Accept;
    // libcurl takes "Name:" with nothing after it as an order to leave the header out, and sends
    // an empty one only when it is written "Name;".
    for (const auto& [name, value] : options.Headers)
        lines += value.isEmpty() ? name + ';' : name + ": " + value;

    curl_slist* list = nullptr;
    for (const QByteArray& line : lines)
        list = curl_slist_append(list, line.constData());
    return THeaderList(list);
}

// libcurl gives the byte count in the third argument; the second is always 1. An exception must
// not pass through C code, so a lack of memory is reported by returning 0, which makes libcurl
// abort the transfer.
size_t AppendToBody(char* data, size_t, size_t size, void* body) noexcept
{
    try {
        static_cast<QByteArray*>(body)->append(data, static_cast<qsizetype>(size));
        return size;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

QString CharsetOf(const char* contentType)
{
    // For example, text/xml; charset="utf-8" gives utf-8. Without a charset, or without any
    // content type, the result is empty.
    static const QRegularExpression charset(
        uR"(charset\s*=\s*"?([\w.-]+))"_s, QRegularExpression::CaseInsensitiveOption);
    return charset.match(QString::fromLatin1(contentType)).captured(1);
}

} // namespace

// Runs its one transfer through a multi handle, because only there can another thread interrupt a wait.
class THttpsClient::TSession {
public:
    TSession()
    {
        if (!FConnections || !FTransfer)
            throw EHttpsError(u"The HTTPS client cannot be created."_s);
    }

    THttpResponse Post(
        const QString& url, const QByteArray& body, const THttpsOptions& options, const QByteArray& roots)
    {
        FCancelled = false;
        THttpResponse response;
        const THeaderList headers = HeaderList(options);
        // The reset drops the request's options and pointers but leaves the connection open for
        // the next post. Declared after the header list, the guard runs before that list is freed.
        const auto forgetting = qScopeGuard([this] { curl_easy_reset(FTransfer.get()); });
        SetRequest(url, body, options);
        SetCertificates(options, roots);
        Set(CURLOPT_HTTPHEADER, headers.get());
        Set(CURLOPT_WRITEFUNCTION, AppendToBody);
        Set(CURLOPT_WRITEDATA, &response.Body);
        Run();

        long status = 0;
        const char* contentType = nullptr;
        curl_easy_getinfo(FTransfer.get(), CURLINFO_RESPONSE_CODE, &status);
        // The text belongs to the easy handle, so CharsetOf has to copy what it needs before the
        // reset.
        curl_easy_getinfo(FTransfer.get(), CURLINFO_CONTENT_TYPE, &contentType);
        response.Status = static_cast<int>(status);
        response.Charset = CharsetOf(contentType);
        return response;
    }

    void Cancel()
    {
        // The flag is set before the wakeup, so that the loop in Run finds it when its wait ends.
        // curl_multi_wakeup is the multi call that libcurl allows from another thread.
        FCancelled = true;
        curl_multi_wakeup(FConnections.get());
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so a number has to arrive here as a long,
    // as in 1L.
    template <typename TValue>
    void Set(CURLoption option, TValue value)
    {
        Check(curl_easy_setopt(FTransfer.get(), option, value));
    }

    // The bytes have to outlive the transfer.
    void SetBlob(CURLoption option, const QByteArray& bytes)
    {
        curl_blob blob{const_cast<char*>(bytes.constData()), static_cast<size_t>(bytes.size()), CURL_BLOB_NOCOPY};
        Set(option, &blob);
    }

    void SetRequest(const QString& url, const QByteArray& body, const THttpsOptions& options)
    {
        // Check prefers this text to libcurl's general one, so nothing of an earlier failure may
        // remain in it.
        FErrorText[0] = '\0';
        Set(CURLOPT_ERRORBUFFER, FErrorText);
        // Keeps libcurl from using signals, which would affect the whole host process.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_PROTOCOLS_STR, "https");
        Set(CURLOPT_URL, url.toUtf8().constData());
        Set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
        // With the size given, the body may contain null bytes. libcurl does not copy the body, so
        // it has to last until the transfer ends.
        Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        Set(CURLOPT_POSTFIELDS, body.constData());
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.Timeout.count()));
        // A libcurl without zlib refuses this, and plain answers serve as well.
        if (options.UseCompression)
            curl_easy_setopt(FTransfer.get(), CURLOPT_ACCEPT_ENCODING, "");
    }

    void SetCertificates(const THttpsOptions& options, const QByteArray& roots)
    {
        Set(CURLOPT_SSL_VERIFYPEER, options.ValidateCertificate ? 1L : 0L);
        // The value 2 demands that the certificate matches the host in the URL.
        Set(CURLOPT_SSL_VERIFYHOST, options.ValidateCertificate ? 2L : 0L);
        if (!roots.isEmpty())
            SetBlob(CURLOPT_CAINFO_BLOB, roots);
        if (!options.ClientCertificates.isEmpty()) {
            SetBlob(CURLOPT_SSLCERT_BLOB, options.ClientCertificates.first().CertificatePem);
            SetBlob(CURLOPT_SSLKEY_BLOB, options.ClientCertificates.first().PrivateKeyPem);
        }
    }

    void Run()
    {
        constexpr int longestWaitMSecs = 1000;
        Check(curl_multi_add_handle(FConnections.get(), FTransfer.get()));
        // Runs on success, error and cancellation alike, so that the easy handle has left the
        // multi handle before Post resets it and can be added again.
        const auto removing = qScopeGuard([this] { curl_multi_remove_handle(FConnections.get(), FTransfer.get()); });
        for (int count = 0;;) {
            Check(curl_multi_perform(FConnections.get(), &count));
            // Looked at before FCancelled, so an answer that is already complete is still
            // returned. The counts written to count are not used.
            if (const CURLMsg* finished = curl_multi_info_read(FConnections.get(), &count))
                return Check(finished->data.result);
            if (FCancelled)
                throw EHttpsError(u"The request was cancelled before it was answered."_s);
            // Returns early on network activity or a wakeup; the limit only bounds a wait in which
            // neither comes.
            Check(curl_multi_poll(FConnections.get(), nullptr, 0, longestWaitMSecs, nullptr));
        }
    }

    void Check(CURLcode code) const
    {
        if (code != CURLE_OK)
            throw EHttpsError(QString::fromUtf8(FErrorText[0] ? FErrorText : curl_easy_strerror(code)));
    }

    static void Check(CURLMcode code)
    {
        if (code != CURLM_OK)
            throw EHttpsError(QString::fromUtf8(curl_multi_strerror(code)));
    }

    // Comes before the handles, so that they are cleaned up while libcurl is still initialized.
    TCurlUse FUse;
    char FErrorText[CURL_ERROR_SIZE] = {};
    THandle<CURLM, curl_multi_cleanup> FConnections{curl_multi_init()};
    THandle<CURL, curl_easy_cleanup> FTransfer{curl_easy_init()};
    std::atomic<bool> FCancelled = false;
};

THttpsClient::THttpsClient()
    : FSession(std::make_unique<TSession>())
{
}

THttpsClient::~THttpsClient() = default;

const THttpResponse& THttpsClient::Post(const QString& url, const QByteArray& body)
{
    // Emptied first, so that LastResponse does not show the previous answer when this post raises.
    FResponse = {};
    FResponse =
        FSession->Post(url, body, FOptions, FOptions.ValidateCertificate ? FValidator.TrustedRoots() : QByteArray());
    return FResponse;
}

void THttpsClient::CancelRequest()
{
    FSession->Cancel();
}

} // namespace korvale
