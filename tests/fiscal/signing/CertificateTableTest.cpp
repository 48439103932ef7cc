/*
 * Checks how certificates are read from the table tSV_Certificates, by group and user or by row
 * id, against a server that records its requests. The fixture fills four rows and then clears the
 * request list, so a test can tell an answer that needed a query from one that did not. Other
 * cases cover the permission for another user's row, failing queries and the dataset of a group.
 */
#include "fiscal/Support.h"
#include "fiscal/signing/SignDatasets.h"
#include "fixtures/Authorization.h"
#include "fixtures/FakeUserInterface.h"
#include "fixtures/ManualClock.h"

namespace korvale {

namespace {

using namespace fixtures;
using enum TnvSignCertificateOrigin;

// The rows hold words in place of certificates: loading only copies bytes.
class CertificateTable : public TAuthorizationTest {
protected:
    // The order of the rows matters: the tests load ids 1, 2 and 3 and expect the bytes of user 7,
    // the shared row and user 1. Only the shared row is compressed, yet it is expected back as
    // plain "shared".
    CertificateTable()
    {
        AddRow(u"100, 102, 7", "of user 7");
        AddRow(u"100, 102, null", CompressMemoryStream("shared", true));
        AddRow(u"100, 103, 1", "of user 1");
        AddRow(u"150, 102, null", "of no group");
        Server.ClearRequests();
    }

    ~CertificateTable() override { TCacheDatasets::Finalize(); }

    void AddRow(QStringView groupsAndUser, const QByteArray& bytes)
    {
        Server.RunScript(u"insert tSV_Certificates (anGroup, anGroupSub, anUserId, acCertificate, acInfo) "
                         "values (%1, 0x%2, '%3')"_s.arg(
                             groupsAndUser, QString::fromLatin1(bytes.toHex()), TnvSignCertificate::Encrypt(u"čšž"_s)));
    }

    QByteArray Loaded() const { return Record.GetCertificateData()->CertificateStream().value_or(QByteArray()); }

    TnvSignCertificate Record;
};

TEST_F(CertificateTable, AGroupGivesTheUsersOrTheSharedCertificate)
{
    // Group 150 has a row, yet the answer is false without a request, so the group is turned down
    // before the table is read.
    EXPECT_FALSE(Record.LoadFromDBGroup(150, 102, 0));
    EXPECT_THAT(Server.Requests(), testing::IsEmpty());

    ASSERT_TRUE(Record.LoadFromDBGroup(100, 103, 1));
    EXPECT_EQ(Loaded(), "of user 1"_ba);
    ASSERT_TRUE(Record.LoadFromDBGroup(100, 102, 0));
    // Group 103 holds only the row of user 1, so user 0 finds nothing; the checks below show that
    // the failed load leaves the shared certificate in Record.
    EXPECT_FALSE(Record.LoadFromDBGroup(100, 103, 0));
    EXPECT_EQ(Loaded(), "shared"_ba);
    EXPECT_EQ(Record.GetPassPhrase(), u"čšž"_s);
    EXPECT_EQ(Record.Origin(), scoDBGroup);
}

TEST_F(CertificateTable, AnIdIsLookedUpOnce)
{
    for (const QVariant& id : {QVariant(u"second"_s), QVariant(-2), QVariant()})
        EXPECT_FALSE(Record.LoadFromDB(id));
    EXPECT_THAT(Server.Requests(), testing::IsEmpty());
    EXPECT_FALSE(Record.LoadFromDB(99));

    for (const auto& [id, bytes] : {std::pair(u"2"_s, "shared"_ba), {u"3"_s, "of user 1"_ba}, {u"2"_s, "shared"_ba}}) {
        ASSERT_TRUE(Record.LoadFromDB(id));
        EXPECT_EQ(Loaded(), bytes);
    }
    EXPECT_EQ(Record.GetPassPhrase(), u"čšž"_s);
    EXPECT_EQ(Record.Origin(), scoDB);
    // Id 99, the first 2 and 3 make the three queries; the second 2 is answered without one, and
    // the ids refused at the start did not reach the server.
    EXPECT_EQ(Server.Requests(u"C.acCertificate"_s).size(), 3u);
}

TEST_F(CertificateTable, AnotherUsersCertificateNeedsThePermission)
{
    const TManualClock clock;
    const TFakeUserInterface user;
    EXPECT_THROW(Record.LoadFromDB(1), EAbort) << "no user is prepared";
    LogIn(UserBor);
    EXPECT_THROW(Record.LoadFromDB(1), EAbort);
    EXPECT_FALSE(Record.IsLoaded());
    ASSERT_EQ(user.Messages.size(), 2);
    EXPECT_TRUE(user.Messages[1].Text.endsWith(u"Certifikati drugih uporabnikov"));

    // As another thread would, in the middle of the check.
    Database.LogProcedure = [](auto&&...) { GetAuthorizationCheck(TnvAuthResponse::atrSilent); };
    EXPECT_THROW(Record.LoadFromDB(1), EAbort);
    Database.LogProcedure = nullptr;

    LogIn(UserAna);
    ASSERT_TRUE(Record.LoadFromDB(1));
    EXPECT_EQ(Loaded(), "of user 7"_ba);
}

// Bor's own row on the function decides, since it is read anew after each change.
TEST_F(CertificateTable, ReadingTheFunctionIsNotEnoughForAnotherUsersCertificate)
{
    const TManualClock clock;
    const TFakeUserInterface user;
    LogIn(UserBor);
    // The numbers are select, update, update period and delete: select alone or delete alone is
    // refused, and select with update loads with a period of 0 as well as 32767.
    const std::tuple<QStringView, bool> rights[] = {
        {u"1, 0, 0, 0", false}, {u"1, 1, 0, 0", true}, {u"0, 0, 0, 1", false}, {u"1, 1, 32767, 0", true}};
    for (const auto& [selectUpdatePeriodDelete, loads] : rights) {
        Server.RunScript(u"delete dbo.tSV_Security where acEntity = 'SIFMAILJOURNALCERTUSR' "
                         "insert dbo.tSV_Security (acEntity, anId, anType, anSelect, anUpdate, anUpdatePeriod, "
                         "anDelete) values ('SIFMAILJOURNALCERTUSR', 2, 0, %1)"_s.arg(selectUpdatePeriodDelete));
        GetAuthorizationCheck(TnvAuthResponse::atrSilent).Clear();
        // Without this, the certificate loaded for the second row could still be there when the
        // third is refused, and the IsLoaded check would fail.
        Record.Clear();
        if (loads) {
            EXPECT_TRUE(Record.LoadFromDB(1)) << selectUpdatePeriodDelete.toString().toStdString();
            EXPECT_EQ(Loaded(), "of user 7"_ba);
        } else {
            EXPECT_THROW(Record.LoadFromDB(1), EAbort) << selectUpdatePeriodDelete.toString().toStdString();
            EXPECT_FALSE(Record.IsLoaded());
        }
    }
    EXPECT_EQ(user.Messages.size(), 2);
}

TEST_F(CertificateTable, AFailedQueryRaisesAndNeverGivesThePreviousRow)
{
    ASSERT_TRUE(Record.LoadFromDB(2));
    Record.Clear();
    Server.Fail({.Text = u"C.acCertificate"_s, .Times = testdb::TMatch::Always}, 229, u"Permission denied"_s);
    EXPECT_THAT([&] { Record.LoadFromDB(3); }, RaisesWith<EDatabaseError>("Permission denied"));
    EXPECT_THAT([&] { Record.LoadFromDBGroup(100, 102, 0); }, RaisesWith<EDatabaseError>("Permission denied"));
    EXPECT_FALSE(Record.IsLoaded());
}

TEST_F(CertificateTable, TheCopyOfAGroupHoldsTheRowsOfThatCall)
{
    // User 7 gets the row of that user and the shared one. User 0 gets the shared one alone, until
    // a row for user 0 is added and the same call has to give 2, not the earlier 1.
    EXPECT_EQ(GetSignDatasets().DatasetSetCertificateGroup(100, 102, 7)->RecordCount(), 2);
    EXPECT_EQ(GetSignDatasets().DatasetSetCertificateGroup(100, 102, 0)->RecordCount(), 1);
    AddRow(u"100, 102, 0", "new");
    EXPECT_EQ(GetSignDatasets().DatasetSetCertificateGroup(100, 102, 0)->RecordCount(), 2);
}

} // namespace

} // namespace korvale
