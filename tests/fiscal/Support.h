/*
 * Gives the fiscal tests a loaded signing certificate and a matcher for the text of an exception.
 */
#pragma once

#include "fiscal/signing/SignCertificate.h"
#include "fixtures/Certificates.h"
#include "platform/Exception.h"
#include "platform/Literals.h"

#include <gmock/gmock.h>

namespace korvale::fixtures {

inline TnvSignCertificate LoadedCertificate(
    const QByteArray& bytes, const QString& passPhrase = TTestCertificate::PassPhrase.toString())
{
    TnvSignCertificate certificate;
    certificate.LoadBytes(bytes, passPhrase);
    return certificate;
}

inline TnvSignCertificate CompanyCertificate()
{
    // The file is made once and kept for later calls, while each caller gets a certificate object
    // loaded afresh.
    static const QByteArray file = TTestCertificate::Company().Pkcs12();
    return LoadedCertificate(file);
}

template <typename TError = Exception>
auto RaisesWith(const char* text)
{
    return testing::ThrowsMessage<TError>(testing::HasSubstr(text));
}

} // namespace korvale::fixtures
