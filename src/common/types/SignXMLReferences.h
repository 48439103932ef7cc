#pragma once

// Tells the XML signer which element to sign, where it stands and how the signature refers to it.

#include "platform/Literals.h"

namespace korvale {

struct TSignXMLReferences {
    QString Version = u"1.0"_s;
    QString Encoding = u"UTF-8"_s;
    QString ReferenceID; // name of the signed element's identifier attribute
    QString ReferenceIDValue;
    QString RefType;
    QString SigningNodeNamePrefix;
    QString SigningNodeName;
    QString ResponseNodeName; // the element expected in the answer
    QString PathEnvelope; // dotted path of the SOAP envelope
    QString PathInEnvelope; // dotted path of its body
    bool PrepareTopNode = true; // write the identifier attribute before signing

    void Clear() { *this = {}; }
    bool HasPathEnveloped() const { return !PathEnvelope.isEmpty(); }
    QString PathSignNode() const
    {
        return HasPathEnveloped() ? PathInEnvelope + u'.' + SigningNodeName : SigningNodeName;
    }

    QString SigningNodeNameWithPrefix() const
    {
        return SigningNodeNamePrefix.isEmpty() ? SigningNodeName : SigningNodeNamePrefix + u':' + SigningNodeName;
    }
};

} // namespace korvale
