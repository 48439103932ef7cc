#pragma once

// While it lives, our HTTPS client trusts the test authority and reaches loopback without a proxy.

#include "fixtures/Certificates.h"
#include "fixtures/ScopedSettings.h"

namespace korvale::fixtures {

class TTrustedAuthority {
    TScopedEnvironment FRoots{"KORVALE_TRUSTED_ROOTS", TTestCertificate::Authority().CertificateFile().toLocal8Bit()};
    TScopedEnvironment FNoProxy{"no_proxy", "127.0.0.1"};
};

} // namespace korvale::fixtures
