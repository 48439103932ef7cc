#include "component/nvdatabase/Database.h"
#include "fiscal/service/SOAPFiskal.h"
#include "fiscal/xml/XMLBase.h"
#include "platform/Literals.h"

#include <gtest/gtest.h>

namespace korvale {
namespace {

// The service answers with an identifier only when the client certificate and the signature are good.
TEST(TaxService, AcceptsAnInvoiceSignedHere)
{
    TnvDatabase& database = GetDefaultDatabase();
    database.SetUsername(u"check"_s);
    database.SetPassword(qEnvironmentVariable("KORVALE_PASSWORD"));
    database.SetConnectionType(TnvconnType::ctSDAC);
    database.SetServer(qEnvironmentVariable("KORVALE_TEST_SERVER"));
    database.SetDatabaseName(u"business"_s);
    database.Connect();

    TFiskalServerRec server;
    server.URL = qEnvironmentVariable("KORVALE_TEST_SERVICE");
    TnvXMLBase invoice(uR"(<fu:InvoiceRequest xmlns:fu="http://www.fu.gov.si/"/>)"_s);
    invoice.ValueWrite(u"Note"_s, u"čšž"_s);
    const TFiskalResponse response = TSOAPFiskal(nullptr, server).RacuniRequest(invoice, 0);

    EXPECT_EQ(response.Error(true), QString());
    EXPECT_FALSE(response.JIR.isEmpty());
    FreeDefaultDatabase();
}

} // namespace
} // namespace korvale
