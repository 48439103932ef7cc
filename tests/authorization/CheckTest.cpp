/*
 * Tests the verdicts of the authorization check and the way they reach the user: as a return
 * value, a dialog, an EAbort or a line in the message log. LogIn picks the user and the response
 * kind, a check then weighs a function or entity, a permission and perhaps a document date, and
 * the fake user interface collects the dialogs. Updates also depend on the dates of the last
 * login, the computer and the server, so the later tests give the main thread and the server
 * different clocks.
 */
#include "fixtures/Authorization.h"
#include "fixtures/FakeUserInterface.h"
#include "fixtures/ManualClock.h"
#include "fixtures/ScopedSettings.h"
#include "platform/Thread.h"

#include <gmock/gmock.h>

#include <thread>

namespace korvale {
namespace {

using namespace fixtures;
using enum TnvAuthEntity;
using enum TnvAuthEntityPermissions;
using enum TnvAuthPermission;
using enum TnvAuthResponse;

QString Denied(const QString& title)
{
    return u"Za to operacijo niste avtorizirani ()! \r"_s + title;
}

QString TooOld(const QString& title)
{
    return u"Za to operacijo niste avtorizirani ()!  (Dokumenta ne morete več spreminjati!)\r"_s + title;
}

class Check : public TAuthorizationTest {
protected:
    void SetLoginDate(const QString& control, const QString& login)
    {
        Server.RunScript(u"delete tSV_SysParam insert tSV_SysParam (acAutoDateCtrlOnEntry, adAuthorDateIn) "
                         "values ('%1', '%2')"_s.arg(control, login));
    }

    // Takes the message away, so a second call returns the one before it or an empty text. Tests
    // use this to show that a denial opened one dialog and no more.
    QString LastMessage() { return User.Messages.isEmpty() ? QString() : User.Messages.takeLast().Text; }

    TManualClock Clock{EncodeDateTime(2016, 3, 15, 23, 7, 6)};
    TFakeUserInterface User;
    TScopedFormatSettings Formats;
};

TEST_F(Check, EveryResponseKindGivesTheVerdictItsOwnWay)
{
    // RACUNI has a period of 10 days for Bor: an update at 10 days passes, at 11 it is too old,
    // and reading has no such limit. A blank name is granted like an unknown one, while an empty
    // name stands for the root, titled Program.
    const struct {
        int User;
        QString Function;
        TnvAuthPermission Permission;
        std::optional<int> AgeInDays;
        QString Denial;
    } cases[] = {
        {UserAna, u"DOBROPISI"_s, atpDelete, 5000, {}},
        {UserAna, u"place"_s, atpUpdate, 5000, {}},
        {UserBor, u" "_s, atpDelete, {}, {}},
        {UserBor, u"NAROC"_s, atpSelect, {}, {}},
        {UserBor, u"NAROC"_s, atpUpdate, 0, Denied(u"Program / Naročila"_s)},
        {UserBor, u"PLACE"_s, atpSelect, {}, Denied(u"Program / Plače"_s)},
        {UserBor, u"RACUNI"_s, atpUpdate, {}, {}},
        {UserBor, u"RACUNI"_s, atpUpdate, 10, {}},
        {UserBor, u"RACUNI"_s, atpUpdate, 11, TooOld(u"Program / Blago / Računi"_s)},
        {UserBor, u"RACUNI"_s, atpSelect, 11, {}},
        {UserBor, u"RACUNI"_s, atpDelete, 0, Denied(u"Program / Blago / Računi"_s)},
        {UserBor, u"DOBROPISI"_s, atpUpdate, 11, TooOld(u"Program / Blago / Računi / Dobropisi"_s)},
        {UserCene, u"UNGUARDED"_s, atpDelete, {}, {}},
        {UserCene, u"NAROC"_s, atpSelect, {}, Denied(u"Program / Naročila"_s)},
        {UserCene, {}, atpSelect, {}, Denied(u"Program"_s)},
    };
    QStringList lines;
    for (const auto& row : cases) {
        for (const TnvAuthResponse kind : {atrSilent, atrVerbose, atrSilentAbort, atrVerboseAbort}) {
            SCOPED_TRACE(testing::Message() << "row " << &row - cases << ", kind " << static_cast<int>(kind));
            TnvAuthorizationCheck& service = LogIn(row.User, kind);
            const TDateTime date = row.AgeInDays ? Now().AddDays(-*row.AgeInDays) : TDateTime();
            const bool denied = !row.Denial.isEmpty();
            if (denied && (kind == atrSilentAbort || kind == atrVerboseAbort))
                EXPECT_THROW(service.Check(row.Function, row.Permission, date), EAbort);
            else
                EXPECT_EQ(service.Check(row.Function, row.Permission, date), !denied);

            EXPECT_EQ(LastMessage(), kind == atrVerbose || kind == atrVerboseAbort ? row.Denial : QString());
            // The log takes denials of the silent kinds too and survives changes of user and kind,
            // so lines grows over the whole table: 7 denied rows with 4 kinds end in 28 lines.
            if (denied)
                lines << u"\"2016-03-15 23:07:06; %1\""_s.arg(row.Denial);
            ASSERT_EQ(service.MessagesText(), lines.join(u'\r'));
        }
    }
}

TEST_F(Check, TheAbortSurvivesChecksMadeWhileTheDialogIsOpen)
{
    struct TBusyUser : TFakeUserInterface {
        int MessageDialog(const QString&, TMsgDlgType type, TMsgDlgButtons buttons, int) override
        {
            EXPECT_EQ(type, TMsgDlgType::mtError);
            EXPECT_EQ(buttons, TMsgDlgBtn::mbOK);
            // This nested request switches the response kind to silent in the middle of the outer
            // check. If that leaked out, the denial of PLACE would return false instead of
            // throwing, and the caller would carry on.
            EXPECT_FALSE(GetAuthorizationCheck(atrSilent).IsSQLInterActive(atpSelect));
            return mrOk;
        }
    } const user;
    TnvAuthorizationCheck& service = LogIn(UserBor, atrVerboseAbort);
    EXPECT_THROW(service.Check(u"PLACE"_s, atpSelect), EAbort);
    EXPECT_EQ(service.ResponseKind(), atrVerboseAbort);
}

TEST_F(Check, EntitiesAreCheckedByTheirOwnPermissions)
{
    TnvAuthorizationCheck& service = LogIn(UserBor, atrVerbose);
    EXPECT_TRUE(service.Check(u"3000"_s, cpSetDoctype_Update));
    EXPECT_TRUE(service.Check(u"3000"_s, u"closed"_s, cpSetDocTypeStat_Select));
    EXPECT_TRUE(service.Check(u"1000"_s, cpSetDoctype_Confirmation)) << "no document type has that permission";
    EXPECT_TRUE(service.CheckAny(u"3000"_s, {cpSetDoctype_OwnerSelect, cpSetDoctype_Select}));
    EXPECT_TRUE(service.CheckAny(u"3100"_s, {cpSetDoctype_OwnerSelect, cpSetDoctype_Select}));
    EXPECT_FALSE(service.CheckAny(u"9999"_s, {cpSetDoctype_Select}));
    EXPECT_FALSE(service.CheckAny(u"3000"_s, {}));
    EXPECT_EQ(service.CheckAuthPermission(u"3000"_s, ateDocumentType), atpUpdate);
    EXPECT_EQ(service.CheckAuthPermission(u"9999"_s, ateDocumentType), atpNone);
    EXPECT_EQ(service.CheckAuthPermission(u"RACUNI"_s, ateAuthorization, Now().AddDays(-11)), atpSelect);
    // The log is still empty although some answers above were negative: an unknown document type,
    // an empty list of permissions and a result of atpNone are refused without a message. An
    // unknown function, by contrast, is granted.
    EXPECT_EQ(service.MessagesText(), QString());

    EXPECT_FALSE(service.Check(u"1000"_s, u"Closed"_s, cpSetDocTypeStat_Select));
    EXPECT_EQ(LastMessage(), Denied(u"Zaključen - 1000-Closed"_s));
    // Two permissions are refused here, but CheckAny reports them as one denial, which the empty
    // second LastMessage confirms.
    EXPECT_FALSE(service.CheckAny(u"1000"_s, {cpSetDoctype_OwnerSelect, cpSetDoctype_Select}));
    EXPECT_EQ(LastMessage(), Denied(u"Prevzem - 1000"_s));
    EXPECT_EQ(LastMessage(), QString());
    EXPECT_THROW(service.CheckAuthPermission(u"X"_s, static_cast<TnvAuthEntity>(18)), EArgumentException);
}

TEST_F(Check, AStandardPermissionThatTheKindLacksIsDenied)
{
    // The replaced procedure returns a column for select and none for delete. A missing standard
    // permission counts as denied, even for Ana, whereas document types grant
    // cpSetDoctype_Confirmation, which none of them has.
    Server.RunScript(
        u"drop procedure pSV_Reports_security_select\nGO\n"
        "create procedure pSV_Reports_security_select @p_entity_id int, @p_principal_id int, "
        "@p_principal_type int as select 1 entity_id, 'R' entity_name, '' entity_title, 1 principal_id, "
        "cast(0 as bit) anIsInherited, getdate() adTimeChg, '' acUserId, cast(1 as bit) anPermissionSelect"_s);
    EXPECT_TRUE(LogIn(UserAna).Check(u"R"_s, cpReports_Select));
    EXPECT_FALSE(LogIn(UserAna).Check(u"R"_s, cpReports_Delete));
}

TEST_F(Check, WithoutAUserOnlyAnUnconnectedProgramIsGranted)
{
    TnvAuthorizationCheck& service = GetAuthorizationCheck(atrSilent);
    EXPECT_FALSE(service.IsPrepared());
    EXPECT_FALSE(service.Check(u"UNGUARDED"_s, atpSelect));
    EXPECT_EQ(service.CheckAuthPermission(u"APPL"_s, ateAuthorization), atpNone);
    std::thread([&] { EXPECT_FALSE(service.Check(u"PLACE"_s, atpSelect)) << "a thread without a connection"; }).join();
    Server.Stop();
    Database.GetIntValue(u"select 1"_s, 0);
    EXPECT_FALSE(service.Check(u"PLACE"_s, atpSelect)) << "a lost connection";

    service.SetResponseKind(atrVerboseAbort);
    // Being disconnected on purpose differs from having lost the server: with no user and no
    // connection the program is granted everything, and CheckAuthPermission gives the highest
    // permission, atpDelete. The lost connection just above is denied.
    Database.Disconnect();
    EXPECT_TRUE(service.Check(u"PLACE"_s, atpDelete));
    EXPECT_TRUE(service.CheckAny(u"1000"_s, {cpSetDoctype_Select}));
    EXPECT_EQ(service.CheckAuthPermission(u"PLACE"_s, ateAuthorization), atpDelete);
}

TEST(CheckWithoutDatabase, GrantsEverythingAndCreatesNoDatabase)
{
    EXPECT_TRUE(TnvAuthorizationCheck().IsSQLInterActive(atpDelete));
    EXPECT_EQ(FindDefaultDatabase(), nullptr);
}

TEST(PermissionText, IsALetterOrAName)
{
    // The one-letter forms are case-sensitive, so W is an update and w is nothing, while a whole
    // name is accepted in lower case. OwnerSelect is a permission of some entities but not a
    // standard one, hence atpNone.
    const std::pair<QString, TnvAuthPermission> cases[] = {{u"R"_s, atpSelect}, {u"W"_s, atpUpdate},
        {u"D"_s, atpDelete}, {u"delete"_s, atpDelete}, {u"w"_s, atpNone}, {u"OwnerSelect"_s, atpNone}, {{}, atpNone}};
    for (const auto& [text, permission] : cases)
        EXPECT_EQ(TnvAuthorizationCheck::AuthPermissionStrToType(text), permission) << qPrintable(text);
}

TEST_F(Check, AWriterMustHaveLoggedInToday)
{
    SetLoginDate(u"T"_s, u"2016-03-14 09:00"_s);
    TnvAuthorizationCheck& service = LogIn(UserAna, atrVerbose);
    // The login of 14 March does not match the clock's 15 March, but this matters just for an
    // update that comes with a document date. The same update passes once the login is of today or
    // the control is set to F.
    EXPECT_TRUE(service.Check(u"RACUNI"_s, atpUpdate)) << "no date is asked";
    EXPECT_TRUE(service.Check(u"RACUNI"_s, atpDelete, Now())) << "it has no period";
    EXPECT_FALSE(service.Check(u"RACUNI"_s, atpUpdate, Now()));
    EXPECT_EQ(LastMessage(),
        u"Sistemski datum računalnika se ne ujema z datumom zadnje prijave v program!\rDatum zadnje prijave: "
        "%1, Sistemski datum: %2\rPreverite datume in se še enkrat prijavite!"_s.arg(u"14.03.2016", u"15.03.2016"));

    for (const auto& [control, login] : {std::pair(u"T"_s, u"2016-03-15 09:00"_s), {u"F"_s, u"2016-03-14"_s}}) {
        SetLoginDate(control, login);
        service.Clear();
        EXPECT_TRUE(service.Check(u"RACUNI"_s, atpUpdate, Now()));
    }
}

TEST_F(Check, AWriterMustHaveTheServersDate)
{
    TnvAuthorizationCheck& service = LogIn(UserBor, atrVerbose);
    EXPECT_TRUE(service.Check(u"RACUNI"_s, atpUpdate));

    struct TTwoClocks : IClock {
        // The test server answers from a thread of its own, so it sees ServerDay while the
        // checking main thread sees the 16th. ServerDay is atomic because the test changes it
        // while that thread may read it.
        TDateTime Now() const override { return EncodeDate(2016, 3, IsMainThread() ? 16 : ServerDay.load()); }
        qint64 MonotonicMSecs() const override { return 0; }
        std::atomic<int> ServerDay = 15;
    };
    const auto clocks = std::make_shared<TTwoClocks>();
    SetClock(clocks);
    EXPECT_TRUE(service.Check(u"RACUNI"_s, atpSelect));
    EXPECT_FALSE(service.Check(u"RACUNI"_s, atpUpdate));
    EXPECT_EQ(LastMessage(), u"Datum (15.03.2016) na strežniku se razlikuje od datuma (16.03.2016) na računalniku!"_s);

    // A mismatch is not remembered as final: the next update has to ask the server again, or the
    // user would stay locked out after the server's midnight.
    clocks->ServerDay = 16;
    EXPECT_TRUE(service.Check(u"RACUNI"_s, atpUpdate)) << "midnight has passed there too";
}

TEST_F(Check, AClockSetBackToTheDayTheServerWasAskedIsCaught)
{
    struct TSetBackClock : IClock {
        TDateTime Now() const override
        {
            // Passed is the time that really went by and moves both sides; SetBack is taken off
            // for the main thread alone, as if the user had changed the computer's date. Awake
            // feeds the monotonic clock, which stands still during sleep.
            return EncodeDateTime(2016, 3, 5, 10, 0, 0).AddMSecs(Passed - (IsMainThread() ? SetBack.load() : 0));
        }
        qint64 MonotonicMSecs() const override { return Awake; }
        std::atomic<qint64> Passed = 0;
        std::atomic<qint64> Awake = 0;
        std::atomic<qint64> SetBack = 0;
    };
    constexpr qint64 tenDays = 10 * MSecsPerDay;
    for (const bool slept : {false, true}) {
        SCOPED_TRACE(slept ? "asleep for ten days" : "awake for ten days");
        const auto clock = std::make_shared<TSetBackClock>();
        SetClock(clock);
        TnvAuthorizationCheck& service = LogIn(UserBor, atrVerbose);
        service.Clear();
        EXPECT_TRUE(service.Check(u"RACUNI"_s, atpUpdate));

        // The user changes the date alone, on a later time of day.
        const qint64 passed = tenDays + 5 * 3600'000;
        clock->Passed += passed;
        clock->Awake += slept ? 0 : passed;
        clock->SetBack = tenDays;
        // By the false date this document is 6 days old and within the period of 10; by the
        // server's date it is 16 days old.
        EXPECT_FALSE(service.Check(u"RACUNI"_s, atpUpdate, EncodeDate(2016, 2, 28)));
        EXPECT_EQ(
            LastMessage(), u"Datum (15.03.2016) na strežniku se razlikuje od datuma (5.03.2016) na računalniku!"_s);

        clock->SetBack = 0;
        // With the true date back, 6 March is 9 days ago, so the update passes again.
        EXPECT_TRUE(service.Check(u"RACUNI"_s, atpUpdate, EncodeDate(2016, 3, 6)));
    }
}

} // namespace
} // namespace korvale
