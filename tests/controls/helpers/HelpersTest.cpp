/*
 * Checks the helpers that find forms, name controls, drag them with the mouse, run file dialogs,
 * recolour bitmaps, measure text and move tabs between page controls. The tests build small widget
 * trees and compare what the helpers return or change. Mouse input is sent straight to a widget by
 * SendMouse(), and file dialogs are answered by a handler set up before the call. Some helpers
 * depend on the form given to SetMainForm(), so the order of that call matters.
 */
#include "common/lib/Lib.h"
#include "controls/base/MainForm.h"
#include "controls/editors/TextEdit.h"
#include "controls/helpers/Comp.h"
#include "controls/helpers/Dialogs.h"
#include "controls/helpers/Graphics.h"
#include "controls/helpers/ParentForms.h"
#include "controls/pages/DragLinkPGCTabs.h"
#include "controls/pages/PageControl.h"
#include "fixtures/Widgets.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QTabBar>
#include <QTemporaryDir>

namespace korvale {
namespace {

using namespace fixtures;

class Helpers : public TWidgetTest { };

// Passing Qt::Widget clears the window flag, so the form lies inside its parent instead of being a
// window of its own. The parent then owns and deletes it.
TForm* EmbeddedForm(QWidget* parent)
{
    auto* form = new TForm;
    form->setParent(parent, Qt::Widget);
    return form;
}

/// A mouse event for the widget, at a point of the screen.
void SendMouse(QWidget& widget, QEvent::Type type, const QPoint& globalPoint)
{
    // A move names no button as its cause but reports the left one as held, and a release does the
    // reverse. Sending the event directly reaches the widget even when the point is outside it, as
    // during a real mouse grab.
    QMouseEvent event(type, widget.mapFromGlobal(globalPoint), globalPoint,
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    QApplication::sendEvent(&widget, &event);
}

TEST_F(Helpers, SearchesForTheOutermostFormStopShortOfTheMainForm)
{
    TForm main;
    SetMainForm(&main);
    TForm* outer = EmbeddedForm(&main);
    auto* edit = new TTextEdit(EmbeddedForm(outer));
    auto* onMain = new QWidget(&main);
    // Unlike the embedded forms, this one stays a window although outer is its parent.
    // FindParentForm() therefore stops at it, while OwnerForm() goes on to outer.
    auto* dialog = new TForm(outer);

    EXPECT_EQ(FindParentForm(&edit->InnerEdit()), outer);
    EXPECT_EQ(FindParentForm(outer), nullptr);
    EXPECT_EQ(FindParentForm(onMain), nullptr);
    EXPECT_EQ(FindParentForm(new QWidget(dialog)), dialog);
    EXPECT_EQ(FindParentForm(new TnvcxTabSheet(outer)), outer);

    EXPECT_EQ(TnvComp::OwnerForm(dialog, false), outer);
    EXPECT_EQ(TnvComp::OwnerForm(onMain, true), nullptr);
    // The flag decides whether a main form passed in is returned itself. It does not make the main
    // form the answer for a control lying on it, as the line above shows.
    EXPECT_EQ(TnvComp::OwnerForm(&main, true), &main);
    EXPECT_EQ(TnvComp::OwnerForm(&main, false), nullptr);

    EXPECT_EQ(GetOuterControl(&edit->InnerEdit()), edit);
    EXPECT_EQ(GetOuterControl(edit), edit);
}

TEST_F(Helpers, NamesAndPaths)
{
    TForm form;
    form.setObjectName(u"frmMain"_s);
    auto* pages = new TnvcxPageControl(new QWidget(&form));
    pages->setObjectName(u"pgcAll"_s);
    auto* edit = new QWidget(&pages->AddPage({}));
    edit->setObjectName(u"edtName"_s);

    // The unnamed widget and the unnamed page between the named controls leave no gap in the path.
    EXPECT_EQ(GetLib()->Comp().ParentPath(*edit, u'.'), u"frmMain.pgcAll.edtName"_s);
    // The leading digit, the space and the č are each replaced, while the later digit and the
    // underscore stay.
    EXPECT_EQ(TnvComp::ValidateName(u"1st nač_2"_s, u'_'), u"_st_na__2"_s);
    EXPECT_THROW(TnvComp::ValidateName({}, u'_'), EAbort);
}

TEST_F(Helpers, AFormCannotBeAccessedWhileItIsLoadedOrDestroyed)
{
    auto* form = new TForm;
    EXPECT_TRUE(TnvComp::CanAccess(form));
    {
        const TLoadingScope loading(*form);
        EXPECT_FALSE(TnvComp::CanAccess(form));
    }
    bool couldAccess = true;
    // The child is deleted while the form's own destructor is running, so its signal asks about a
    // half destroyed form. The pointer is converted to QObject beforehand, while the form is
    // whole. As couldAccess starts out true, a handler that never ran would also fail the test.
    QObject::connect(new QObject(form), &QObject::destroyed,
        [&, widget = static_cast<QObject*>(form)] { couldAccess = TnvComp::CanAccess(widget); });
    delete form;
    EXPECT_FALSE(couldAccess);
}

TEST_F(Helpers, AControlFollowsTheMouseUntilItIsReleased)
{
    QWidget workspace;
    QWidget control(&workspace);
    control.move(10, 10);
    ShowActive(workspace);
    int drops = 0;

    TnvComp::DragControlWithMouse(control, {100, 100}, [&] { ++drops; });
    SendMouse(control, QEvent::MouseMove, {130, 105});
    SendMouse(control, QEvent::MouseButtonRelease, {130, 105});
    SendMouse(control, QEvent::MouseMove, {200, 200});

    // The mouse went from (100, 100) to (130, 105), so the control moves by (30, 5) from (10, 10).
    // The move after the release changes nothing.
    EXPECT_EQ(control.pos(), QPoint(40, 15));
    EXPECT_EQ(drops, 1);
}

TEST_F(Helpers, HidingTheTitleBarLeavesTheFormShown)
{
    TForm form;
    ShowActive(form);
    // Qt hides a window when its flags are changed, so the helper has to show it again.
    TnvComp::FormTitleBarHide(form);
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(form.isVisible());
}

TEST_F(Helpers, FileDialogsGiveThePathOrTellOfCancelling)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"a b,c.txt"_s);
    ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
    const auto confirm = [](QWidget&) { PressKey(Qt::Key_Return); };
    const auto cancel = [](QWidget&) { PressKey(Qt::Key_Escape); };

    QString name = u"a b,c.txt"_s;
    {
        const TOnNextWindow user([&](QWidget& dialog) {
            EXPECT_EQ(static_cast<QFileDialog&>(dialog).nameFilters(),
                QStringList({u"Besedilo (*.txt *.csv)"_s, u"Vse (*)"_s}));
            confirm(dialog);
        });
        EXPECT_TRUE(TnvDialogs::OpenFile(name, {u"Besedilo (txt)|*.txt;*.csv|Vse|*.*"_s, folder.path(), {}}));
    }
    {
        const TOnNextWindow user(cancel);
        EXPECT_FALSE(TnvDialogs::OpenFile(name));
        // This checks two things: the confirmed call replaced the bare name with the full path,
        // and the cancelled one left it alone. A cancelled Save() below empties the name instead.
        EXPECT_EQ(name, path);
    }
    {
        const TOnNextWindow user(confirm);
        name = folder.filePath(u"new"_s);
        EXPECT_TRUE(TnvDialogs::Save(name, u"csv"_s));
        EXPECT_EQ(name, folder.filePath(u"new.csv"_s));
    }
    const TOnNextWindow user(cancel);
    EXPECT_FALSE(TnvDialogs::Save(name, {}));
    EXPECT_EQ(name, QString());
}

TEST_F(Helpers, BitmapsAreRecolouredInPlaceOrInACopy)
{
    // The colour holds red in its lowest byte and blue in its third, while the quad starts with
    // blue. 0x010302FF thus gives blue 3, green 2 and red 255, and the top byte is dropped.
    EXPECT_EQ(TnvGraphics::ColorToRGBQuad(0x01030200 | clRed), (TRGBQuad{3, 2, 255, 0}));
    EXPECT_EQ(TnvGraphics::RGBQuadToColor({3, 2, 1, 9}), 0x030201U);

    QImage bitmap(3, 1, QImage::Format_RGB888);
    bitmap.fill(Qt::white);
    bitmap.setPixel(1, 0, qRgb(255, 0, 0));
    bitmap.setPixel(2, 0, qRgb(0, 102, 0));

    EXPECT_EQ(TnvGraphics::ColorReplace(bitmap, clRed, clBlue, true).pixel(1, 0), qRgb(0, 0, 255));
    EXPECT_EQ(bitmap.pixel(1, 0), qRgb(255, 0, 0));

    // Hue and saturation come from blue and brightness from the pixel, so the green of 102 becomes
    // a blue of 102. White turns transparent, which RGB888 cannot hold, so the image's format has
    // to change as well.
    TnvGraphics::ColorChangeHS(bitmap, clBlue, false);
    EXPECT_EQ(qAlpha(bitmap.pixel(0, 0)), 0);
    EXPECT_EQ(bitmap.pixel(1, 0), qRgb(0, 0, 255));
    EXPECT_EQ(bitmap.pixel(2, 0), qRgb(0, 0, 102));
}

TEST_F(Helpers, TextIsMeasuredOnlyWhileThereIsAWindowToMeasureBy)
{
    EXPECT_EQ(TnvGraphics::TextWidth(u"Shrani"_s, {}), 0);
    QWidget main;
    SetMainForm(&main);
    EXPECT_GT(TnvGraphics::TextWidth(u"Shrani"_s, {}), TnvGraphics::TextWidth(u"S"_s, {}));
    EXPECT_GT(TnvGraphics::TextHeight(u"S"_s, {}), 0);
}

TEST_F(Helpers, ATabDraggedToALinkedPageControlTakesItsPageAlong)
{
    TForm form;
    auto* left = new TnvcxPageControl;
    auto* right = new TnvcxPageControl;
    auto* layout = new QHBoxLayout(&form);
    layout->addWidget(left);
    layout->addWidget(right);
    left->AddPage(u"Prva"_s);
    const TnvcxTabSheet& dragged = left->AddPage(u"Druga"_s);
    right->AddPage(u"Tretja"_s);
    TDragLinkPGCTabs::LinkPageControls({left, right});
    TDragLinkPGCTabs::ShowHideTabsLinks(false);
    form.resize(600, 200);
    ShowActive(form);
    EXPECT_TRUE(right->HideTabs());

    QTabBar& tabs = *left->tabBar();
    const QPoint target = right->mapToGlobal(right->rect().center());
    SendMouse(tabs, QEvent::MouseButtonPress, tabs.mapToGlobal(tabs.tabRect(1).center()));
    SendMouse(tabs, QEvent::MouseMove, target);
    // During the drag the right control shows its tabs although it still has a single page. After
    // the drop the left one is down to one page and hides its tabs.
    TDragLinkPGCTabs::ShowHideTabsLinks(false);
    EXPECT_FALSE(right->HideTabs());
    SendMouse(tabs, QEvent::MouseButtonRelease, target);

    EXPECT_EQ(right->ActivePage(), &dragged);
    EXPECT_TRUE(left->HideTabs());
    EXPECT_FALSE(right->HideTabs());
}

} // namespace
} // namespace korvale
