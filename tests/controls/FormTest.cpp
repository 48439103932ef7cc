/*
 * Checks how forms close, report errors, announce themselves and draw their skin. Because
 * ShowModal blocks, a TOnNextWindow object is set up beforehand, and its callback plays the user
 * once the window appears. TKeyControl stands in for a control that receives dialog keys and a
 * loading call, with its reaction supplied by the test. The colour checks compare the ribbon skin
 * with the form skin and read painted pixels.
 */
#include "controls/base/BaseForm.h"
#include "controls/ribbon/DialogForm.h"
#include "controls/ribbon/RibbonSkin.h"
#include "fixtures/FakeUserInterface.h"
#include "fixtures/Widgets.h"
#include "platform/Exception.h"
#include "platform/Literals.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>

namespace korvale {
namespace {

using namespace fixtures;
using FormTest = TWidgetTest;

class TKeyControl : public TGuarded<QWidget>, public IDialogKeyTarget, public ILoadable {
public:
    using TGuarded::TGuarded;

    // OnKey must be set before a key can arrive, since calling an empty std::function throws. The
    // result says whether the key was used.
    bool HandleDialogKey(const QKeyEvent& key) override { return OnKey(key.key()); }
    void Loaded() override { ++TimesLoaded; }

    std::function<bool(int)> OnKey;
    int TimesLoaded = 0;
};

TEST_F(FormTest, EscapeClosesOnlyThroughAVisibleCancelTarget)
{
    TForm form;
    new QLineEdit(&form);
    // Declared after its parent, so it is destroyed first and the form does not try to delete an
    // object on the stack.
    TKeyControl cancel(&form);
    cancel.hide();
    cancel.OnKey = [&](int key) {
        form.SetModalResult(mrNo);
        return key == Qt::Key_Escape;
    };
    const TOnNextWindow user([&](QWidget&) {
        PressKey(Qt::Key_Escape);
        // The handler would have set mrNo, so mrNone shows that the hidden control was not asked.
        EXPECT_EQ(form.ModalResult(), mrNone);
        cancel.show();
        PressKey(Qt::Key_Escape);
    });
    EXPECT_EQ(form.ShowModal(), mrNo);
}

TEST_F(FormTest, ARefusedOrFailedCloseKeepsTheFormOpen)
{
    TForm form;
    form.OnCloseQuery = [&](bool& canClose) {
        // There are three outcomes: mrRetry fails with an exception, mrCancel is allowed, and any
        // other result, such as mrOk, is refused.
        if (form.ModalResult() == mrRetry)
            throw Exception(u"Ni shranjeno"_s);
        canClose = form.ModalResult() == mrCancel;
    };
    const TOnNextWindow user([&](QWidget&) {
        for (const TModalResult refused : {mrOk, mrRetry}) {
            form.SetModalResult(refused);
            ProcessEvents();
            EXPECT_TRUE(form.isVisible());
            // A close that failed must also clear the result; otherwise the form would stay open
            // with an old answer in it.
            EXPECT_EQ(form.ModalResult(), mrNone);
        }
        // Closing the window without a result counts as mrCancel, which the query accepts.
        form.close();
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(TakeShownErrors(), QStringList{u"Ni shranjeno"_s});
}

TEST_F(FormTest, TheGuardShowsAnErrorAndLetsAnAbortPass)
{
    // Taking the handler away sends errors to the user interface, where the fake collects them.
    // The previous handler is kept for putting back.
    const TExceptionHandler collector = SetExceptionHandler({});
    TFakeUserInterface user;
    TForm form;
    TKeyControl control(&form);
    control.OnKey = [](int key) -> bool { key == Qt::Key_A ? Abort() : throw Exception(u"Napaka"_s); };
    ShowActive(form);
    PressKey(Qt::Key_A);
    PressKey(Qt::Key_B);
    // Restored before the ASSERT below, because a failing ASSERT leaves the test at once and would
    // skip this.
    SetExceptionHandler(collector);

    ASSERT_EQ(user.Messages.size(), 1);
    EXPECT_EQ(user.Messages[0].Text, u"Napaka"_s);
    EXPECT_EQ(user.Messages[0].Type, TMsgDlgType::mtError);
}

TEST_F(FormTest, IsLoadedAndAnnouncedOnceButReportsEveryShow)
{
    int created = 0;
    int shown = 0;
    // Replaces the shared hooks and restores them on leaving the test, even after a failure.
    // Declared before the form, it outlives it.
    const QScopedValueRollback hooks(FormHooks(), {[&](QWidget*) { ++created; }, [&](QWidget*) { ++shown; }});
    TnvBaseFormSkinned form;
    TKeyControl control(&form);
    for (int time = 0; time < 2; ++time) {
        form.show();
        form.Close();
    }
    // Showing the form a second time adds to the show count alone; loading and the creation hook
    // are not repeated.
    EXPECT_EQ(std::tuple(control.TimesLoaded, created, shown), std::tuple(1, 1, 2));
}

TEST_F(FormTest, TheDialogFormHasItsBandsAndClosesFromTheRibbon)
{
    TnvDialogForm form;
    form.SetClientSize({300, 100});
    const TOnNextWindow user([&](QWidget&) {
        // The ribbon takes the top 24 pixels over the full width, and the client area begins right
        // below it.
        EXPECT_EQ(form.Ribbon().geometry(), QRect(0, 0, form.width(), 24));
        EXPECT_EQ(form.ClientArea().y(), 24);
        EXPECT_EQ(PixelAt(form, {150, 70}), 0xE6E1D7U);
        Click(form.Ribbon(), form.Ribbon().CloseBox().center());
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
}

TEST_F(FormTest, TheCaptionBandsHaveTheirOwnPartColoursAndADialogBackground)
{
    struct TPart {
        int Part;
        int State;
        TColor Color;
        bool IsOwn = true; ///< Or else the dark scheme keeps a colour of its own, which is not this one.
    };
    const TPart parts[] = {{10018, 0, 0x808080}, {10018, 1, 0x808080}, {10065, 1, 0xAA9A89}, {10066, 0, 0xAA9A89},
        {10130, 1, 0xFFFFFF}, {10131, 0, 0xFFFFFF}, {10131, 1, 0xFFFFFF, false}, {10132, 1, 0x595453},
        {10133, 0, 0x5C534C}, {10134, 1, 0x5C534C}, {10138, 0, 0x595453}, {10138, 1, 0x595453, false},
        {10019, 0, 0x808080, false}};
    for (const auto& [part, state, color, isOwn] : parts) {
        const TColor ribbon = RibbonSkin().GetPartColor(part, state);
        // Rows marked false must differ from the listed colour. Part 10131, for instance, has
        // 0xFFFFFF in state 0 but something else in state 1.
        EXPECT_EQ(ribbon == color, isOwn) << part << ' ' << state;
        // The form skin departs from the ribbon skin in part 10018 alone, in both of its states;
        // the other listed parts must agree.
        EXPECT_EQ(FormSkin().GetPartColor(part, state), part == 10018 ? 0xE6E1D7U : ribbon) << part << ' ' << state;
    }

    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    RibbonSkin().DrawRibbonBottomBorder(painter, image.rect());
    painter.end();
    for (int y = 0; y < image.height(); ++y)
        EXPECT_EQ(FromQColor(image.pixelColor(3, y)), y == 0 ? 0x808080U : 0xDCE1EBU) << y;
}

} // namespace
} // namespace korvale
