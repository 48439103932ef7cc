/*
 * Skins are switched on, off and over while forms, editors, labels and bare widgets are watched
 * for what they are told and how they look. The skin manager, the painter and the default colours
 * are shared by the process, so a test sets the state it starts from and undoes any replaced
 * setting. TSkinned stands in for a control that takes part, and its hook lets a test throw or
 * destroy controls in the middle of a switch.
 */
#include "common/hooks/RedirectedFunctions.h"
#include "controls/base/BaseForm.h"
#include "controls/editors/LabeledEditors.h"
#include "controls/labels/Label.h"
#include "controls/skin/GridModeRegistry.h"
#include "controls/skin/PlainStyle.h"
#include "controls/skin/SkinManager.h"
#include "controls/skin/SkinManagerBase.h"
#include "controls/skin/SkinPainter.h"
#include "fixtures/Widgets.h"
#include "platform/Literals.h"

#include <QMenu>
#include <QScrollArea>
#include <QToolButton>

namespace korvale {
namespace {

using namespace fixtures;
using SkinTest = TWidgetTest;

// Records the last skin information it was given. Info stays empty until the first call, so a
// control that was left out can be told from one that was told "off".
class TSkinned : public QWidget, public InvSkinSupport {
public:
    void SetSkinInfo(const TnvSkinInfo& skinInfo) override
    {
        // Stored before the hook runs, so it is there even when the hook throws.
        Info = skinInfo;
        if (OnSkin)
            OnSkin();
    }

    std::optional<TnvSkinInfo> Info;
    std::function<void()> OnSkin;
};

TEST_F(SkinTest, ColourNumbersHaveRedInTheLowByte)
{
    // The top byte is ignored; FD is the red of 253, B8 the green of 184 and 12 the blue of 18.
    // The way back works alike: 190 + 203 * 256 + 211 * 65536 is 13880254.
    EXPECT_EQ(ToQColor(0x2012B8FD), QColor(253, 184, 18));
    EXPECT_EQ(ToQColor(clNone).alpha(), 0);
    EXPECT_EQ(FromQColor(QColor(190, 203, 211)), 13880254U);
    EXPECT_EQ(ToQColor(clHighlight), QApplication::palette().color(QPalette::Active, QPalette::Highlight));
}

// The calendar's month is such a button: the arrow in its corner ran into the name of a long month.
TEST_F(SkinTest, AToolButtonThatOpensItsMenuAtOnceHasRoomForTheArrowBesideItsCaption)
{
    TPlainStyle style;
    QMenu months;
    // Makes a new button for each measurement, so only the popup mode and the menu differ between
    // two widths.
    const auto widthWith = [&](QToolButton::ToolButtonPopupMode mode, QMenu* menu) {
        QToolButton button;
        button.setStyle(&style);
        button.setToolButtonStyle(Qt::ToolButtonTextOnly);
        button.setText(u"september"_s);
        button.setPopupMode(mode);
        button.setMenu(menu);
        return button.sizeHint().width();
    };
    const int plain = widthWith(QToolButton::InstantPopup, nullptr);
    const int arrow = style.pixelMetric(QStyle::PM_MenuButtonIndicator) - 6;
    // Both modes need twice the arrow's width on top of the caption, while a button with a
    // separate menu part grows by exactly one indicator.
    for (const auto mode : {QToolButton::InstantPopup, QToolButton::DelayedPopup})
        EXPECT_GE(widthWith(mode, &months), plain + 2 * arrow) << mode;
    EXPECT_EQ(
        widthWith(QToolButton::MenuButtonPopup, &months), plain + style.pixelMetric(QStyle::PM_MenuButtonIndicator));
}

TEST_F(SkinTest, FontGroupsSetWhatTheyOwnAndCalibriHasAStandIn)
{
    using enum TnvSkinFontGroup;
    // Family, size and style all differ from what the groups use, so anything left over shows. The
    // size of 20 survives nowhere; italic survives in groups without a style of their own, such as
    // sfgEdit, and gives way to bold in sfgHeader.
    QFont italic(u"Courier"_s, 20, -1, true);
    for (const auto& [group, size, styles] :
        {std::tuple(sfgButton, 9, fsItalic), {sfgEdit, 9, fsItalic}, {sfgHeader, 12, fsBold}, {sfgHeaderSub, 9, fsBold},
            {sfgCaption, 9, fsItalic}, {sfgCaptionMain, 10, fsBold}}) {
        const QFont font = SkinDefaults().Font(group, italic);
        EXPECT_EQ(FontName(font), u"Calibri"_s);
        EXPECT_EQ(font.pointSize(), size);
        EXPECT_EQ(FontStyles(font), styles);
        EXPECT_EQ(FontQuality(font), group == sfgButton ? TFontQuality::fqAntialiased : TFontQuality::fqClearType);
    }
    const QFont normal = SkinDefaults().Font(sfgNormal);
    EXPECT_THAT(QFontInfo(normal).family(), testing::AnyOf(u"Calibri"_s, u"Carlito"_s));
    EXPECT_EQ(FontHeight(normal), -12);
}

TEST_F(SkinTest, AnUnknownSchemeKeepsTheColoursOfTheLastOne)
{
    TnvSkinManager::Initialize(nullptr, TnvSkinScheme::scsGM);
    EXPECT_EQ(SkinDefaults().FColorLookupHeader, 0x37AC79U);
    // The number 5 is no known scheme. The colours of the scheme set before have to stay until
    // Clear brings back the defaults.
    SkinDefaults().Initialize(TnvSkinScheme(5));
    EXPECT_EQ(SkinDefaults().FColorGridRowSelected, 0xCEE9DEU);
    SkinDefaults().Clear();
    EXPECT_EQ(SkinDefaults().FColorLookupHeader, 0x60D0FEU);
}

TEST_F(SkinTest, SwitchingRestylesAnOpenFormAndBack)
{
    TnvBaseFormSkinned form;
    form.resize(300, 200);
    TnvcxLabeledTextEdit edit(&form);
    edit.move(100, 10);
    TnvcxLabeledTextEdit focused(&form);
    focused.move(100, 40);
    QScrollArea scrollBox(&form);
    scrollBox.setGeometry(0, 100, 50, 50);
    // A palette of its own, which the skin has to cover and afterwards give back.
    scrollBox.setPalette(QPalette(Qt::gray, Qt::red));
    // Has to come after the controls have their looks and before a skin is applied, so that there
    // is an original state to return to.
    TnvSkinManager::StoreControls(&form);
    ShowActive(form);
    focused.setFocus();
    // Samples, in this order, the form's background, the plain edit, the focused edit and the
    // scroll box.
    const auto look = [&] {
        return std::array{PixelAt(form, {290, 190}), PixelAt(edit, {100, 10}), PixelAt(focused, {100, 10}),
            PixelAt(scrollBox, {25, 25})};
    };
    const auto plain = look();
    EXPECT_THAT(plain, testing::ElementsAre(testing::_, 0xEFEAE6U, 0xDAECEFU, clRed));

    // The reader has to accept a byte order mark, either line end, lower case keys, blanks around
    // the equals sign and a key it does not know.
    TnvSkinManager::ApplyNewSkin("\uFEFFKorvale skin 1\r\nwindow=#102030\r\nContent = #405060\r\nLater=x", u"Noč"_s);
    // #102030 reads as 0x302010 with red in the low byte. Under the skin the focused edit loses
    // its special colour and looks like the other one.
    EXPECT_THAT(look(), testing::ElementsAre(0x302010U, 0x605040U, 0x605040U, 0x605040U));
    // Created while the skin is on and not among the stored controls, yet switching the skin off
    // must still give it the bordered style.
    TnvcxLabeledTextEdit late;
    EXPECT_EQ(late.StyleController(), nullptr);

    EnableSkins(false);
    EXPECT_EQ(look(), plain);
    EXPECT_EQ(late.StyleController(), &BorderedEditStyle());
}

TEST_F(SkinTest, ABaseFormIsToldOfTheSkinFromItsCreationOnAndAdjustedAtEveryShow)
{
    class TRecordingForm : public TnvBaseFormSkinned {
    public:
        // A virtual call from the base constructor would not get here, so the first recorded value
        // proves that the form is told once it is complete.
        void SetSkinInfo(const TnvSkinInfo& skinInfo) override { Enabled.push_back(skinInfo.GetEnabled()); }
        std::vector<bool> Enabled;
    };
    SwitchSkin(true);
    const auto form = CreateForm<TRecordingForm>();
    EXPECT_FALSE(form->DefaultSkinAdjusted());
    SwitchSkin(false);
    SwitchSkin(true);
    EXPECT_THAT(form->Enabled, testing::ElementsAre(true, false, true));
    form->show();
    EXPECT_TRUE(form->DefaultSkinAdjusted());
}

TEST_F(SkinTest, DataInAnyOtherFormatLeavesSkinsOff)
{
    // Apart from empty data and wrong headers there are files with the right header and one bad
    // line: a colour given by name, a key without a value, a negative radius. One such line
    // rejects the whole file.
    for (const char* data : {"", "\x89PNG\r\n", "Korvale skin 2\n", "Korvale skin 1\nWindow=red",
             "Korvale skin 1\nWindow", "Korvale skin 1\nCornerRadius=-1"}) {
        // Starts with a skin on, so a rejected file has to switch skins off and may not leave the
        // former one in place.
        SwitchSkin(true);
        TnvSkinManager::ApplyNewSkin(data, {});
        EXPECT_FALSE(TnvSkinManager::ReadSkinInfo(nullptr).GetEnabled()) << data;
    }
}

TEST_F(SkinTest, AnExcludedControlHasNeitherSkinNorColourScheme)
{
    TSkinned control;
    // Not handed to the manager beforehand, to show that excluding and readmitting work without
    // registration too.
    TSkinned unregistered;
    TnvSkinManager::AddSpecialControl(&control);
    const QColor plain = control.palette().color(QPalette::Window);
    const auto state = [](const TSkinned& each) {
        return std::pair(each.Info.value().GetEnabled(), each.Info.value().GetUseColorScheme());
    };
    // Registering alone already informs the control: no skin, but the colour scheme.
    EXPECT_EQ(state(control), std::pair(false, true));
    SwitchSkin(true);
    TnvSkinManager::DisableSkin({&control, &unregistered});
    for (const TSkinned* each : {&control, &unregistered}) {
        EXPECT_EQ(state(*each), std::pair(false, false));
        EXPECT_EQ(each->palette().color(QPalette::Window), plain);
    }
    for (TSkinned* each : {&control, &unregistered}) {
        TnvSkinManager::EnableSkin(each);
        EXPECT_EQ(state(*each), std::pair(true, false));
        EXPECT_EQ(each->Info->FName, u"UserSkin"_s);
        EXPECT_EQ(each->palette().color(QPalette::Window), UserSkinPainter().Skin().Window);
    }
}

TEST_F(SkinTest, ControlsThatFailOrVanishDoNotStopTheOthers)
{
    TSkinned failing;
    TSkinned loading;
    // Each of the two destroys the other when it is told, so whichever comes first leaves the
    // manager with a control that is gone.
    std::array pair{std::make_unique<TSkinned>(), std::make_unique<TSkinned>()};
    {
        // Covers only the registration. The loading control is not taken on at all, which is why
        // it hears nothing of the later switch.
        const TLoadingScope scope(loading);
        for (TSkinned* control : {&failing, &loading, pair[0].get(), pair[1].get()})
            TnvSkinManager::AddSpecialControl(control);
    }
    // The hooks are set after registering, since registering already informs a control and would
    // set them off too early.
    failing.OnSkin = [] { throw Exception(u"Ne gre"_s); };
    pair[0]->OnSkin = [&] { pair[1].reset(); };
    pair[1]->OnSkin = [&] { pair[0].reset(); };
    SwitchSkin(true);

    EXPECT_TRUE((pair[0] ? pair[0] : pair[1])->Info->GetEnabled());
    EXPECT_FALSE(loading.Info);
    EXPECT_EQ(TnvSkinManager::GetInstance().LastErrorText(), u"Ne gre"_s);
    // Four were handed over; the loading one was not accepted and one of the pair was destroyed,
    // which leaves two. The one that threw stays registered.
    EXPECT_EQ(TnvSkinManager::GetInstance().RegisteredCount(), 2);
}

TEST_F(SkinTest, TheSettingAloneEndsTheColourScheme)
{
    EXPECT_TRUE(TnvSkinManager::UseColorScheme(nullptr));
    // Answers this one setting and returns the fallback for the rest. No skin is loaded, so the
    // setting by itself has to end the colour scheme.
    GetRedirectedFunctions().WriteIniReadString([](const QString& list, const QString& key, const QString& fallback) {
        return list == u"ProgramU" && key == u"cxSkinsEnabled" ? u"1"_s : fallback;
    });
    EXPECT_FALSE(TnvSkinManager::UseColorScheme(nullptr));
    GetRedirectedFunctions().WriteIniReadString({});
}

TEST_F(SkinTest, AFormsControllerIsFoundUntilItIsRemoved)
{
    TForm form;
    QWidget onForm(&form);
    QWidget alone;
    TSkinFormController* found = nullptr;
    // A form that has not been shown gets no controller; the same call works after show.
    EXPECT_EQ(TnvSkinManager::FormSkinControllerCreate(&form), nullptr);
    form.show();
    TSkinFormController* created = TnvSkinManager::FormSkinControllerCreate(&form);
    EXPECT_TRUE(TnvSkinManager::FormSkinControllerFind(&onForm, found) && found == created);
    // A widget outside the form also finds a controller, but another one, and the variable still
    // holding the form's controller has to be overwritten.
    EXPECT_TRUE(TnvSkinManager::FormSkinControllerFind(&alone, found) && found != created);
    TnvSkinManager::FormSkinControllerRemove(created);
    EXPECT_FALSE(TnvSkinManager::FormSkinControllerFind(&onForm, found));
}

TEST_F(SkinTest, ASkinnedLabelReturnsToTheLabelFont)
{
    TnvcxLabel label(u"Kupec"_s);
    label.SetFont(QFont(u"DejaVu Serif"_s, 14));
    // Renders the label first, so the font is read as it stands after painting. A font set by hand
    // holds without a skin and is replaced under one.
    label.grab();
    EXPECT_EQ(FontName(label.font()), u"DejaVu Serif"_s);
    SwitchSkin(true);
    label.grab();
    EXPECT_EQ(FontName(label.font()), u"Calibri"_s);
}

TEST_F(SkinTest, GridModeIsRememberedByTheNamesOfOwnerAndView)
{
    QObject form;
    form.setObjectName(u"frmOrders"_s);
    QObject view(&form);
    // Has the same owner and name as view and so shares its remembered mode, although it is a
    // different object.
    QObject sameName(&form);
    QObject orphan;
    for (QObject* each : {&view, &sameName, &orphan})
        each->setObjectName(u"Lines"_s);
    // view is set twice on purpose: the single reset below has to be enough, so settings are not
    // counted. The view without an owner is not remembered.
    for (const QObject* each : {&view, &view, &orphan})
        SetGridModeView(*each, true);
    EXPECT_TRUE(IsGridModeView(sameName));
    EXPECT_FALSE(IsGridModeView(orphan));
    SetGridModeView(view, false);
    EXPECT_FALSE(IsGridModeView(view));
}

} // namespace
} // namespace korvale
