/*
 * A skin is fetched from the test database by a background thread while a second, suspended thread
 * waits for the outcome. Initialize fakes the two settings, creates the waiting thread and starts
 * the loading; Finish then waits until both are done. The tests tell the outcomes apart by whether
 * skins are on and by the value left in the waiting thread's CustomID.
 */
#include "common/hooks/RedirectedFunctions.h"
#include "controls/skin/SkinLoadThread.h"
#include "controls/skin/SkinManager.h"
#include "controls/skin/SkinPainter.h"
#include "fixtures/BusinessDatabase.h"
#include "fixtures/Widgets.h"

namespace korvale {
namespace {

using namespace fixtures;

// Has no work to do, since only its suspension, its CustomID and its end are of interest. It joins
// the loader's group, so waiting for that group concerns it too.
class TVersionThread : public TnvThreadBase {
public:
    TVersionThread()
        : TnvThreadBase(TnvSkinLoadThread::Group)
    {
    }

protected:
    void Execute() override { }
};

class SkinLoadThreadedTest : public TWidgetTest, public TBusinessDatabase {
protected:
    SkinLoadThreadedTest()
    {
        // Of the three rows only the first can be used: the second has another version and the
        // third holds data that is no skin. The tests reach them by the numbers 1, 2 and 3.
        const QString skin = QString::fromLatin1(QByteArray("Korvale skin 1\nAccent=#123456").toHex());
        Server.RunScript(u"insert tSV_SetSkinsProgram (acName, acVersion, acStream) values "
                         "('Modra', '12.X', 0x%1), ('Stara', '11.X', 0x%1), ('Tuja', '12.X', 0x89504E47)"_s.arg(skin));
    }

    // The replaced reader of settings is global and would otherwise answer in later tests.
    ~SkinLoadThreadedTest() override { GetRedirectedFunctions().WriteIniReadString({}); }

    void Initialize(const QString& enabled, const QString& skinNumber)
    {
        // Copies both strings, because the reader is called after this method has returned. Any
        // key but cxSkinsEnabled gets the skin number.
        GetRedirectedFunctions().WriteIniReadString([=](const QString&, const QString& key, const QString&) {
            return key == u"cxSkinsEnabled" ? enabled : skinNumber;
        });
        Version = TnvThreadBase::Create<TVersionThread>(true);
        TnvSkinManager::Initialize(Version, TnvSkinScheme::scsSV);
    }

    void Finish()
    {
        TnvThreadBase::WaitForThreads(TnvSkinLoadThread::Group);
        // What the threads have queued for the main thread runs only here, so it has to come
        // between the waiting and the last check.
        ProcessEvents();
        EXPECT_TRUE(WaitFor([this] { return Version->Finished(); }));
    }

    static bool IsSkinOn() { return TnvSkinManager::ReadSkinInfo(nullptr).GetEnabled(); }

    std::shared_ptr<TnvThreadBase> Version;
};

TEST_F(SkinLoadThreadedTest, TheSkinArrivesInTheBackground)
{
    // Stops the query half-way, so the state in between can be examined. It has to be released
    // before Finish, which would otherwise wait for a loader that cannot go on.
    testdb::THold hold = Server.Hold({u"tSV_SetSkinsProgram"_s});
    Initialize(u"1"_s, u"1"_s);
    EXPECT_TRUE(hold.WaitUntilReached());
    EXPECT_TRUE(Version->Suspended() && !IsSkinOn());
    hold.Release();
    Finish();
    EXPECT_TRUE(IsSkinOn());
    EXPECT_EQ(UserSkinPainter().SkinName(), u"Modra"_s);
    EXPECT_EQ(UserSkinPainter().Skin().Accent, QColor(0x12, 0x34, 0x56));
}

TEST_F(SkinLoadThreadedTest, AMissingSkinIsReportedToTheVersionThreadAndChangesNothing)
{
    // Starting with a skin on makes "changes nothing" visible; from the off state a failed load
    // would look the same.
    SwitchSkin(true);
    Initialize(u"1"_s, u"2"_s);
    Finish();
    EXPECT_EQ(Version->CustomID(), QVariant(2));
    EXPECT_TRUE(IsSkinOn());
}

TEST_F(SkinLoadThreadedTest, AnythingElseSwitchesSkinsOffAndResumesTheVersionThread)
{
    // In turn: skins disabled, a number that is none, a row with unusable data, and a good row
    // whose query fails.
    const std::tuple<QString, QString, bool> cases[] = {
        {u"0"_s, u"1"_s, false}, {u"1"_s, u"modra"_s, false}, {u"1"_s, u"3"_s, false}, {u"1"_s, u"1"_s, true}};
    for (const auto& [enabled, skinNumber, queryFails] : cases) {
        SwitchSkin(true);
        if (queryFails)
            Server.Fail({u"tSV_SetSkinsProgram"_s}, 229, u"Permission denied"_s);
        Initialize(enabled, skinNumber);
        Finish();
        EXPECT_FALSE(IsSkinOn()) << enabled.toStdString() << ' ' << skinNumber.toStdString();
        // The empty value separates these cases from a missing skin, which leaves its number here.
        EXPECT_FALSE(Version->CustomID().isValid());
    }
}

} // namespace
} // namespace korvale
