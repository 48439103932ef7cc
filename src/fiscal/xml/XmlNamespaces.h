#pragma once

// The standard namespaces that requests and signatures use.

#include <QStringView>

namespace korvale {

inline constexpr QStringView SoapEnvelopeNamespace = u"http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr QStringView SchemaInstanceNamespace = u"http://www.w3.org/2001/XMLSchema-instance";
inline constexpr QStringView XmlDSigNamespace = u"http://www.w3.org/2000/09/xmldsig#";
inline constexpr QStringView XAdESNamespace = u"http://uri.etsi.org/01903/v1.1.1#";

} // namespace korvale
