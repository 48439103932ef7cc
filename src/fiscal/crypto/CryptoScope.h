#pragma once

// All our work with OpenSSL happens in a library context of our own. It has the legacy provider, which the tax
// authorities' PKCS#12 files and the pass-phrase cipher need, while a host that uses OpenSSL too keeps its defaults.

#include "platform/Exception.h"

#include <memory>

struct ossl_lib_ctx_st;

namespace korvale {

KORVALE_DECLARE_EXCEPTION(ECryptoError, Exception);

class TCryptoContext;

// Whatever keeps a key beyond one call keeps this too.
std::shared_ptr<const TCryptoContext> CryptoContext();

// While it lives, OpenSSL calls on this thread use our context. Scopes nest.
class TCryptoScope {
public:
    TCryptoScope();
    ~TCryptoScope();
    Q_DISABLE_COPY_MOVE(TCryptoScope)

private:
    std::shared_ptr<const TCryptoContext> FContext;
    ossl_lib_ctx_st* FPrevious;
};

// Raises ECryptoError with the text, followed by all the reasons in OpenSSL's error queue.
[[noreturn]] void RaiseCryptoError(const QString& failure);

} // namespace korvale
