#pragma once

// The part of an XML signature that xmlsec does: canonical forms, digests and the signature value.

#include "fiscal/crypto/X509Certificate.h"
#include "fiscal/xml/XMLNode.h"

namespace korvale {

// Lets a reference "#value" find the element, through whichever of its attributes has that value.
void RegisterIdentifier(const TXMLNode& element, const QString& value);

// Fills in the digest values of a prepared Signature element, calls `afterDigests`, and fills in the signature value.
void ComputeSignature(
    const TXMLNode& signature, const TX509Certificate& certificate, std::function<void()> afterDigests);

} // namespace korvale
