/*
 * Keeps the names that differ between the two countries in one constant table, which is indexed by
 * variant and action. ServedVariant chooses the variant from the deployment setting, and
 * WithPresets writes its paths and namespace into a server record. SigningReferences copies the
 * envelope paths back out of that record, so WithPresets has to run first.
 */
#include "fiscal/service/NationalVariant.h"

#include "common/DeploymentSettings.h"
#include "platform/Exception.h"

namespace korvale {

namespace {

// A name left out is empty. An empty Request means that SigningReferences names no element to sign
// and none to expect in the answer.
struct TActionNames {
    QStringView SoapAction = {};
    QStringView Identifier = {};
    QStringView Request = {};
    QStringView Response = {};
};

struct TVariantNames {
    int Country;
    TDeploymentSetting Namespace;
    QStringView NamespacePrefix;
    QStringView RequestPrefix;
    QStringView MessageIdPath; // These are below the envelope's body.
    QStringView InvoiceIdPath;
    QStringView TimePath;
    QStringView ErrorPath;
    TActionNames Actions[4]; // In the order of TWSAction.
};

// NamesOf uses the variant's value as the index, so the rows must stand in the order of
// TNationalVariant. The Slovenian row has no path for the invoice identifier because the answer
// reader finds it by element name.
constexpr TVariantNames Variants[] = {
    {1, TDeploymentSetting::dsFiscalNamespaceSI, u"fu", u"fu", u"%s.Header.MessageID", u"", u"%s.Header.DateTime",
        u"Fault",
        {
            {u"/echo", u"data", u"EchoRequest", u"EchoResponse"},
            {u"/invoices", u"test", u"InvoiceRequest", u"InvoiceResponse"},
            {u"/invoices/register", u"data", u"BusinessPremiseRequest", u"BusinessPremiseResponse"},
            {u"", u"data", u"BusinessPremiseRequest", u"BusinessPremiseResponse"},
        }},
    {2, TDeploymentSetting::dsFiscalNamespaceHR, u"f73", u"tns", u"%s.Zaglavlje.IdPoruke", u"%s.Jir",
        u"%s.Zaglavlje.DatumVrijeme", u"%s.Greske.Greska",
        {
            {u"EchoRequest"},
            {u"RacuniRequest", u"racunId", u"RacunZahtjev", u"RacunOdgovor"},
            {u"PoslovniProstorRequest", u"poslovniProstorId", u"PoslovniProstorZahtjev", u"PoslovniProstorOdgovor"},
            {},
        }},
};

const TVariantNames& NamesOf(TNationalVariant variant)
{
    return Variants[static_cast<int>(variant)];
}

} // namespace

TNationalVariant ServedVariant()
{
    // The first variant whose country number matches the setting is taken; with any other setting
    // the loop ends and the error below is raised.
    for (const TNationalVariant variant : {TNationalVariant::nvSlovenian, TNationalVariant::nvCroatian}) {
        if (IsCountry(NamesOf(variant).Country))
            return variant;
    }
    throw EConvertError(
        u"%1 must be 1 for Slovenia or 2 for Croatia."_s.arg(DeploymentSettingName(TDeploymentSetting::dsCountry)));
}

// Works on its own copy of the record. Fields that are not preset, such as the URL, the timeout
// and the certificate file, keep the caller's values.
TFiskalServerRec WithPresets(TFiskalServerRec server, TNationalVariant variant)
{
    const TVariantNames& names = NamesOf(variant);
    server.PathEnvelope = u"Envelope"_s;
    server.PathInEnvelope = server.PathEnvelope + u".Body"_s;
    // "%s.Jir" becomes "Envelope.Body.%s.Jir". The "%s" stays in until an answer is read, because
    // its element depends on the action.
    const auto inBody = [&](QStringView path) { return server.PathInEnvelope + u'.' + path.toString(); };
    server.PathResponseIdPoruke = inBody(names.MessageIdPath);
    // An empty name would make a path that ends in a point, so the record's own value is kept
    // instead.
    if (!names.InvoiceIdPath.isEmpty())
        server.PathResponseJIR = inBody(names.InvoiceIdPath);
    server.PathResponseDatumVrijeme = inBody(names.TimePath);
    server.PathResponseErr = inBody(names.ErrorPath);
    server.ServerAddr = DeploymentSetting(names.Namespace);
    server.ServerAddrAttibute = names.NamespacePrefix.toString();
    return server;
}

TSignXMLReferences SigningReferences(TWSAction action, const TFiskalServerRec& server, TNationalVariant variant)
{
    TSignXMLReferences references;
    references.PathEnvelope = server.PathEnvelope;
    references.PathInEnvelope = server.PathInEnvelope;
    const TActionNames& names = NamesOf(variant).Actions[static_cast<int>(action)];
    // The Croatian echo and mobile premises requests skip this and return only the envelope paths.
    // A Slovenian invoice gets the element "InvoiceRequest" with prefix "fu", and "test" as the
    // value of its "Id".
    if (!names.Request.isEmpty()) {
        references.ReferenceID = u"Id"_s;
        references.ReferenceIDValue = names.Identifier.toString();
        references.SigningNodeNamePrefix = NamesOf(variant).RequestPrefix.toString();
        references.SigningNodeName = names.Request.toString();
        references.ResponseNodeName = names.Response.toString();
    }
    return references;
}

// Empty for the mobile premises request in both countries.
QByteArray SoapAction(TWSAction action, TNationalVariant variant)
{
    return NamesOf(variant).Actions[static_cast<int>(action)].SoapAction.toLatin1();
}

} // namespace korvale
