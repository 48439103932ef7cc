/*
 * Decodes and parses the answer once, then reads it in the way of its country: Croatian values by
 * the paths in the server record, Slovenian ones by searching for element names. Only when that
 * finds no error is the answer checked for a fault, its HTTP status and its expected element, so
 * the service's own messages take precedence. The server record must have been through
 * WithPresets, which sets the paths used here.
 */
#include "fiscal/service/AnswerReader.h"

#include "fiscal/xml/XMLBase.h"
#include "fiscal/xml/XmlEncoding.h"
#include "platform/Variant.h"

namespace korvale {

namespace {

TXMLNode Descendant(const TXMLNode& element, QStringView localName)
{
    return element.Find([&](const TXMLNode& candidate) { return candidate.IsNamed(localName); });
}

QString TextBelow(const TXMLNode& element, QStringView localName)
{
    const TXMLNode found = Descendant(element, localName);
    return found ? found.Text() : QString();
}

// Code "12" with message "Bad date" gives "12: Bad date", and without a message element just "12".
// The result is empty when there is neither, which ReadSlovenian replaces with a general text.
QString CodeAndMessage(const TXMLNode& error, QStringView codeName, QStringView messageName)
{
    const TXMLNode message = Descendant(error, messageName);
    return TextBelow(error, codeName) + (message ? u": "_s + message.Text() : QString());
}

void ReadSlovenian(const TXMLNode& root, TFiskalResponse& response)
{
    // Either element alone marks a failure, and the invoice identifier is then left empty.
    if (!Descendant(root, u"Error") && !Descendant(root, u"ErrorCode")) {
        response.JIR = TextBelow(root, u"UniqueInvoiceID");
        return;
    }
    const QString error = CodeAndMessage(root, u"ErrorCode", u"ErrorMessage");
    response.AddError(error.isEmpty() ? u"The service reported an error without a code or a message."_s : error);
}

void ReadCroatian(
    const TnvXMLBase& document, const QString& answerName, const TFiskalServerRec& server, TFiskalResponse& response)
{
    // Takes a copy of the path, as replace changes it: "Envelope.Body.%s.Jir" becomes
    // "Envelope.Body.RacunOdgovor.Jir".
    const auto valueAt = [&](QString path) { return VarToStr(document.ValueRead(path.replace(u"%s"_s, answerName))); };
    response.IdPoruke = valueAt(server.PathResponseIdPoruke);
    response.DatumVrijeme = valueAt(server.PathResponseDatumVrijeme);
    response.JIR = valueAt(server.PathResponseJIR);

    const QString errorPath = QString(server.PathResponseErr).replace(u"%s"_s, answerName);
    for (int index = 0, count = document.CountNodes(errorPath); index < count; ++index) {
        // Indexes start at 0, so the first code is read at
        // "Envelope.Body.RacunOdgovor.Greske.Greska[0].SifraGreske".
        const QString error = u"%1[%2]."_s.arg(errorPath).arg(index);
        response.AddError(valueAt(error + u"SifraGreske"_s) + u": "_s + valueAt(error + u"PorukaGreske"_s));
    }
}

// Why an answer in which the service reports no error is no success either; empty when it is one.
QString Shortcoming(const TnvXMLBase& document, const TFiskalServerRec& server, int status, const QString& answerName)
{
    // The fault comes before the status because it tells the reason, where the status gives only a
    // number.
    const TXMLNode body = document.FindNode(server.PathInEnvelope);
    if (const TXMLNode fault = body ? body.Children(u"Fault").value(0) : TXMLNode())
        return u"%1: %2"_s.arg(TextBelow(fault, u"faultcode"), TextBelow(fault, u"faultstring"));
    if (status / 100 != 2)
        return u"The server answered with the HTTP status %1."_s.arg(status);
    // Without a known answer name, as for the Croatian mobile premises request, any element in the
    // body will do.
    if (!body || !body.HoldsElements() || (!answerName.isEmpty() && body.Children(answerName).isEmpty()))
        return u"The answer is not the fiscal service's answer to this request."_s;
    return {};
}

} // namespace

TFiskalResponse ReadAnswer(
    const THttpResponse& answer, TWSAction action, const TFiskalServerRec& server, TNationalVariant variant)
{
    TFiskalResponse response;
    response.DataString = QString::fromUtf8(XmlBytesToUtf8(answer.Body, answer.Charset));
    const TnvXMLBase document(response.DataString);
    // The echo's name is fixed here because the Croatian table entry for it has no response name.
    const QString answerName = action == TWSAction::hwaEchoRequest
        ? u"EchoResponse"_s
        : SigningReferences(action, server, variant).ResponseNodeName;

    if (variant == TNationalVariant::nvCroatian)
        ReadCroatian(document, answerName, server, response);
    else if (!document.IsEmpty())
        ReadSlovenian(document.DocumentElement(), response);

    // A well-formed answer to an invoice request still fails if it brings no identifier; other
    // actions are not expected to have one.
    if (!response.IsError()) {
        if (const QString shortcoming = Shortcoming(document, server, answer.Status, answerName);
            !shortcoming.isEmpty())
            response.AddError(shortcoming);
        else if (action == TWSAction::hwaRacuniRequest && response.JIR.isEmpty())
            response.AddError(u"The service's answer has no unique invoice identifier."_s);
    }
    // Empty when the list is empty, so that IsError stays false after a success.
    response.FError = response.ErrorArray.value(0);
    return response;
}

} // namespace korvale
