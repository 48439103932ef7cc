#include "fiscal/crypto/CryptoScope.h"

#include "platform/Handle.h"
#include "platform/Literals.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/provider.h>

#include <QStringList>

namespace korvale {

class TCryptoContext {
public:
    TCryptoContext()
    {
        if (!FLibrary)
            RaiseCryptoError(u"OpenSSL cannot be started"_s);
        FDefault = LoadProvider("default");
        FLegacy = LoadProvider("legacy");
    }

    OSSL_LIB_CTX* Library() const { return FLibrary.get(); }

private:
    using TProvider = THandle<OSSL_PROVIDER, OSSL_PROVIDER_unload>;

    // Finds a provider that is built into a static OpenSSL as well as one that is a module.
    TProvider LoadProvider(const char* name) const
    {
        TProvider provider(OSSL_PROVIDER_load(FLibrary.get(), name));
        if (!provider)
            RaiseCryptoError(u"OpenSSL's %1 provider cannot be loaded"_s.arg(QLatin1StringView(name)));
        return provider;
    }

    THandle<OSSL_LIB_CTX, OSSL_LIB_CTX_free> FLibrary{OSSL_LIB_CTX_new()};
    TProvider FDefault;
    TProvider FLegacy;
};

std::shared_ptr<const TCryptoContext> CryptoContext()
{
    static const auto context = std::make_shared<const TCryptoContext>();
    return context;
}

TCryptoScope::TCryptoScope()
    : FContext(CryptoContext())
    , FPrevious(OSSL_LIB_CTX_set0_default(FContext->Library()))
{
    ERR_clear_error();
}

TCryptoScope::~TCryptoScope()
{
    ERR_clear_error();
    // A host's thread may outlive this library, so it must keep no state that points into our context.
    if (FPrevious != FContext->Library())
        OPENSSL_thread_stop_ex(FContext->Library());
    OSSL_LIB_CTX_set0_default(FPrevious);
}

void RaiseCryptoError(const QString& failure)
{
    QStringList reasons;
    while (const unsigned long code = ERR_get_error()) {
        if (const char* reason = ERR_reason_error_string(code))
            reasons.append(QString::fromLatin1(reason));
    }
    reasons.removeDuplicates();
    throw ECryptoError(reasons.isEmpty() ? failure + u'.' : u"%1 (%2)."_s.arg(failure, reasons.join(u"; ")));
}

} // namespace korvale
