#include "common/hooks/RedirectedFunctions.h"
#include "main/Printers.h"
#include "platform/Literals.h"

#include <gmock/gmock.h>

namespace korvale {
namespace {

TEST(RedirectedFunctions, GivesNeutralResultsWithoutAHost)
{
    const TRedirectedFunctions hooks;
    QString filter = u"kept"_s;
    bool success = true;
    hooks.FilterGet(nullptr, filter, success);
    hooks.MeasureTimeContinueWithSameAsPrevious(nullptr);

    EXPECT_EQ(filter, u"kept"_s);
    EXPECT_TRUE(success);
    EXPECT_EQ(hooks.RIniReadString(u"ProgramU"_s, u"cxSkinsEnabled"_s, u"T"_s), u"T"_s);
    EXPECT_EQ(hooks.GetKeyViewFromKey(u"key"_s), u"key"_s);
    EXPECT_EQ(hooks.ReportListQuery({}), nullptr);
    EXPECT_FALSE(hooks.IsNavigatorDocTypeForm(nullptr));
    EXPECT_TRUE(hooks.IsNavigatorYearOrder());
}

TEST(RedirectedFunctions, HooksOfOneTypeAreKeptApart)
{
    TRedirectedFunctions hooks;
    hooks.WriteIsNavigatorInternalDS([](QWidget*) { return true; });
    hooks.WriteGetKeyfromKeyView([](const QString& view) { return view.toUpper(); });
    hooks.WriteFilterSave([](QObject*, QString&, bool& success) { success = true; });

    EXPECT_TRUE(hooks.IsNavigatorInternalDS(nullptr));
    EXPECT_FALSE(hooks.IsNavigatorDescendingOrder(nullptr) || hooks.IsNavigatorDocTypeForm(nullptr));
    EXPECT_EQ(hooks.GetKeyFromKeyView(u"a"_s) + hooks.GetKeyViewFromKey(u"a"_s), u"Aa"_s);
    QString filter;
    bool success = false;
    hooks.FilterGet(nullptr, filter, success);
    EXPECT_FALSE(success);
    hooks.FilterSave(nullptr, filter, success);
    EXPECT_TRUE(success);
}

TEST(RedirectedFunctions, ATimingHookGivesItsOwnRecord)
{
    TRedirectedFunctions hooks;
    TMeasureTimeBase record;
    QObject control;
    hooks.WriteMeasureTimeAdd([&](QObject* asked, const QString& message, TMeasureTimeAddId id, bool isVisible) {
        const bool expected = asked == &control && message == u"m" && id == TMeasureTimeAddId::mtiLogin && !isVisible;
        return expected ? &record : nullptr;
    });
    EXPECT_EQ(hooks.MeasureTimeAdd(&control, u"m"_s, TMeasureTimeAddId::mtiLogin, false), &record);
}

TEST(RedirectedFunctions, OnlyZeroTurnsTheYearOrderOff)
{
    for (const QString& answer : {u"0"_s, u"F"_s, u"1"_s}) {
        TRedirectedFunctions hooks;
        hooks.WriteIniReadString([&](const QString& list, const QString& key, const QString& fallback) {
            return list == u"ProgramC" && key == u"NoNavigatorYearOrder" ? answer : fallback;
        });
        EXPECT_EQ(hooks.IsNavigatorYearOrder(), answer != u"0");
    }
}

TEST(ReportGenerateTreeData, AnalyticsFormsSurviveClearAndLoseTheBudget)
{
    TnvReportGenerateTreeData data;
    data.FormNamesCommaText = u"A,B"_s;
    data.FormNamesPELKOCommaText = u"FormA,Budget,tbudget,FormB"_s;
    data.ObjectId = data.Language = data.DocType = u"x"_s;
    data.OnClickEvent = [](QObject*) {};
    data.ReportIsTreeFormName = data.DeleteAddedReportMenuItems = false;
    data.FormNamesDelimiter = u',';
    EXPECT_EQ(data.FormNames(u'|'), u"A|B"_s);
    data.Clear();
    EXPECT_EQ(data.FormNames(u'|'), QString());
    EXPECT_EQ(data.ObjectId + data.Language + data.DocType, QString());
    EXPECT_FALSE(data.OnClickEvent);
    EXPECT_TRUE(data.ReportIsTreeFormName && data.DeleteAddedReportMenuItems);
    EXPECT_EQ(data.FormNamesDelimiter, u';');
    EXPECT_EQ(data.FormNamesPELKO(u';'), u"forma;formb"_s);
}

} // namespace
} // namespace korvale
