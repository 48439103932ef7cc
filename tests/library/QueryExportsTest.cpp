/*
 * Calls the library's exports from the test process itself, against a test server that holds the
 * sample company. LogIn just hands over the login; the first export that needs the server connects
 * with it. An empty text or a 0 can be a plain answer as well as a failure, so the tests read
 * LastError after a call to tell the two apart.
 */
#include "library/Support.h"

#include <limits>
#include <thread>

namespace korvale {

namespace {

using namespace fixtures;
using testing::HasSubstr;

using QueryExports = TCompanyTest;
using QueryExportsThreaded = TCompanyTest;

// Joins number and status so that a case can compare both at once. A failed call gives 0 and an
// empty status, which reads as "0 ", while a status that was never set would show as "a null
// pointer".
QString FiscalNumberOf(KorvaleText key)
{
    KorvaleText status = nullptr;
    const int number = CalcFiscalNum(key, &status);
    return u"%1 %2"_s.arg(number).arg(Text(status));
}

TEST_F(QueryExports, ReadTheCompanyAndTheDocumentType)
{
    LogIn();
    EXPECT_EQ(Text(GetTaxnumber(nullptr)), u"12345678"_s);
    // Six characters are enough to find a place, as 163300 shows, while 1632 is too short. A key
    // that finds nothing, even one with quotes in it, gives two empty texts and no error.
    const std::pair<KorvaleText, QString> places[] = {{StoredKey, u"TRGOVINA1/BLAG1"_s},
        {u"163300", u"TRŽNICA/BLAG2"_s}, {u"1699990000001", u"/"_s}, {u"1632", u"/"_s}, {nullptr, u"/"_s},
        {u"16' or ''='", u"/"_s}};
    for (const auto& [key, place] : places) {
        EXPECT_EQ(Text(GetWorkplace(key)) + u'/' + Text(GetDevice(key)), place);
        EXPECT_EQ(LastError(), "");
    }
    Server.RunScript(u"delete tSV_SysParam"_s);
    EXPECT_EQ(Text(GetTaxnumber(StoredKey)), QString());
    EXPECT_EQ(LastError(), "");
}

TEST_F(QueryExports, TheDocumentVersionHoldsFromTheMomentOfTheUpgrade)
{
    LogIn();
    constexpr KorvaleDate upgrade = 42401.75; // 1 February 2016, 18:00
    // One second earlier, at 17:59:59, the answer is still 0. At 18:00 itself it is 1, so the
    // bound is inclusive.
    EXPECT_EQ(IsDocVersion(upgrade - 1 / 86400.0, u"600002"), 0);
    EXPECT_EQ(LastError(), "");
    EXPECT_EQ(IsDocVersion(upgrade, u"999999"), 1);
    // This 0 stands for a failure, and the error text is what tells it from the 0 above.
    EXPECT_EQ(IsDocVersion(std::numeric_limits<double>::quiet_NaN(), nullptr), 0);
    EXPECT_THAT(LastError(), HasSubstr("date"));
}

TEST_F(QueryExports, AFiscalNumberIsStoredOrComesFromANeighbour)
{
    // A missing number is counted on from a neighbouring key. 1632000000144 lies two before
    // 1632000000146, which has 42, so it gets 40. For 1632000001000 the row before has 70 and
    // gives 71, where the row after would give 89. The row before 1632000000501 holds null, so the
    // 60 after it gives 59.
    Server.RunScript(u"insert tTK_MoveFiscalisation (acKey, anFiscalNumber) values ('1632000000500', null), "
                     "('1632000000999', 70), ('1632000001001', 90), ('1632000000502', 60), ('1''32000000001', 5)"_s);
    LogIn();
    const std::pair<KorvaleText, QString> cases[] = {
        {StoredKey, u"42 Original number"_s},
        {u"1632000000146 and more", u"42 Original number"_s},
        {u"1632000000500", u"0 Original number"_s},
        {u"1'32000000001", u"5 Original number"_s},
        {u"1632000000149", u"45 Filled deleted number"_s},
        {u"1632000000144", u"40 Filled deleted number"_s},
        {u"1632000001000", u"71 Filled deleted number"_s}, // The previous one decides.
        {u"1632000000501", u"59 Filled deleted number"_s}, // Unless its number is null.
        {u"1633000000147", u"0 Predicted number"_s}, // These neighbours have another prefix.
        {nullptr, u"0 Predicted number"_s},
    };
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(FiscalNumberOf(key), expected) << Text(key).toStdString();
        EXPECT_EQ(LastError(), "");
    }
    EXPECT_EQ(CalcFiscalNum(StoredKey, nullptr), 42);

    EXPECT_EQ(FiscalNumberOf(u"16320000001'X"), u"0 "_s);
    EXPECT_THAT(LastError(), HasSubstr("Conversion failed"));
}

TEST_F(QueryExports, AResultLastsUntilTheSameExportSucceedsAgain)
{
    LogIn();
    // Both pointers are kept through calls of other exports and failed calls of the same ones.
    // CalcZoiFromKey signs another premise and number, which must not overwrite these texts.
    const KorvaleText premise = GetWorkplace(u"163300");
    KorvaleText status = nullptr;
    CalcFiscalNum(DeletedKey, &status);

    GetDevice(StoredKey);
    CalcZoiFromKey(StoredKey, March5, 1);
    // Two failures serve the next two calls, one each, so a deadlock is reported at once and not
    // retried.
    Server.Fail({.Times = 2}, 1205, u"Deadlock victim"_s);
    EXPECT_EQ(Text(GetWorkplace(StoredKey)), QString());
    EXPECT_THAT(LastError(), HasSubstr("Deadlock victim"));
    EXPECT_EQ(FiscalNumberOf(StoredKey), u"0 "_s);

    EXPECT_EQ(Text(premise), u"TRŽNICA"_s);
    EXPECT_EQ(Text(status), u"Filled deleted number"_s);
}

TEST_F(QueryExportsThreaded, EachThreadHasItsOwnResultsAndError)
{
    LogIn();
    const KorvaleText mine = GetWorkplace(StoredKey);
    KorvaleText theirs = nullptr;
    // This thread has ended before its text is read below, so a result must outlive the thread
    // that asked for it.
    std::thread([&] {
        theirs = GetWorkplace(u"163300");
        CalcFiscalNum(u"163200nothing", nullptr);
        EXPECT_NE(LastError(), "");
    }).join();
    EXPECT_EQ(LastError(), "");
    EXPECT_EQ(Text(mine), u"TRGOVINA1"_s);
    EXPECT_EQ(Text(theirs), u"TRŽNICA"_s);
}

TEST_F(QueryExports, TheLoginIsThatOfTheLastInitBeforeTheFirstQuery)
{
    EXPECT_EQ(Text(GetTaxnumber(nullptr)), QString());
    EXPECT_THAT(LastError(), HasSubstr("Init must be called"));

    Init(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(LastError(), "");
    LogIn();
    // Init makes no connection. The null login is therefore replaced without ever being tried, and
    // the query below is the first to log in.
    EXPECT_THAT(Server.Logins(), testing::IsEmpty());
    EXPECT_EQ(Text(GetTaxnumber(nullptr)), u"12345678"_s);

    // Once connected, a later Init changes nothing: the query still succeeds and the server has
    // seen one login.
    Init(u"127.0.0.1,1", u"other", u"nobody", u"nothing");
    EXPECT_EQ(Text(GetTaxnumber(nullptr)), u"12345678"_s);
    EXPECT_EQ(Server.Logins().size(), 1u);
}

TEST_F(QueryExports, ARefusedLoginIsReportedWithoutThePassword)
{
    Init(Wide(Server.Address()), u"business", u"korvale", u"wrong-secret");
    for (int call = 0; call < 2; ++call) {
        EXPECT_EQ(Text(GetTaxnumber(nullptr)), QString());
        EXPECT_THAT(LastError(), testing::AllOf(HasSubstr("Login failed"), testing::Not(HasSubstr("wrong-secret"))));
    }
}

TEST_F(QueryExports, AServerThatWasDownIsUsedWhenItComesBack)
{
    LogIn();
    // First before there has been a connection, then under an open one.
    for (int outage = 0; outage < 2; ++outage) {
        Server.Stop();
        // The second call meets whatever state the first failure left behind, and it has to fail
        // in the same way.
        for (int call = 0; call < 2; ++call) {
            EXPECT_EQ(Text(CalcZoiFromKey(StoredKey, March5, 12.5)), QString());
            EXPECT_NE(LastError(), "");
        }
        Server.Start();
        // No new Init is made, so this very call must reconnect with the stored login and leave no
        // error.
        EXPECT_EQ(Text(CalcZoiFromKey(StoredKey, March5, 12.5)), ExpectedMark(42));
        EXPECT_EQ(LastError(), "");
    }
}

TEST_F(QueryExports, EachCostsOneRoundTripOnceConnected)
{
    LogIn();
    // Connects first, so that the login is not counted among the requests below.
    GetTaxnumber(nullptr);
    const std::pair<std::function<void()>, size_t> calls[] = {
        {[] { IsDocVersion(March5, nullptr); }, 1},
        {[] { GetTaxnumber(nullptr); }, 1},
        {[] { GetWorkplace(StoredKey); }, 1},
        {[] { GetDevice(StoredKey); }, 1},
        {[] { CalcFiscalNum(DeletedKey, nullptr); }, 1},
        {[] { CalcZoi(u"1", March5, u"1", u"P", u"D", 1, 1); }, 1},
        {[] { CalcZoiFromKey(StoredKey, March5, 1); }, 5},
        {[] { CalcQRBarcode(u"1", March5, u"ff"); }, 0},
    };
    for (const auto& [call, roundTrips] : calls) {
        Server.ClearRequests();
        call();
        EXPECT_EQ(LastError(), "");
        EXPECT_EQ(Server.Requests().size(), roundTrips);
    }
}

} // namespace

} // namespace korvale
