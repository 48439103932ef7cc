/*
 * Checks how code without windows of its own reaches the cursor, the clipboard, message boxes and
 * the names of forms through an installed interface. Each test installs the widget version when
 * the fixture is built and puts the former one back at its end.
 */
#include "controls/dialogs/WidgetUserInterface.h"
#include "common/lib/Str.h"
#include "common/log/ErrorRow.h"
#include "fixtures/Widgets.h"
#include "platform/Exception.h"
#include "platform/Literals.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <thread>

namespace korvale {
namespace {

using namespace fixtures;

/// What the lower floors see of the windows, through the port that the library installs.
class WidgetUserInterface : public TWidgetTest {
protected:
    WidgetUserInterface() { Form.setObjectName(u"frmOrders"_s); }
    ~WidgetUserInterface() override { InstallUserInterface(FPrevious); }

    QWidget Form;

private:
    // Installing returns the interface that was in place. The destructor's body runs before
    // members are destroyed, so it can still hand this one back.
    std::shared_ptr<IUserInterface> FPrevious = InstallUserInterface(std::make_shared<TWidgetUserInterface>());
};

TEST_F(WidgetUserInterface, AnErrorRowNamesTheActiveFormAndTheFocusedControl)
{
    auto* edit = new QLineEdit(&Form);
    edit->setObjectName(u"edtName"_s);
    ShowActive(Form);
    edit->setFocus();
    // The focus change has to be handled before the row is made, since ErrorRow looks up the
    // focused control itself.
    ProcessEvents();

    const Exception error(u"failed"_s);
    // The edit is passed as sender and gives the last two names; the form and the control come
    // from the windows.
    const TLogRow row = ErrorRow(&error, edit, u"Post"_s, {});
    EXPECT_EQ(row.FormName, u"frmOrders"_s);
    EXPECT_EQ(row.ControlName, u"edtName"_s);
    EXPECT_EQ(row.SenderName, u"QLineEdit"_s);
    EXPECT_EQ(row.ObjectName, u"edtName"_s);

    // Another thread has no windows: it learns nothing of them, and nothing is shown to it.
    std::thread([] {
        const Exception error(u"failed"_s);
        const TLogRow row = ErrorRow(&error, nullptr, u"Post"_s, {});
        EXPECT_EQ(row.FormName, QString());
        EXPECT_EQ(row.ControlName, QString());
        // Created off the main thread, it must leave the application's cursor alone, and the
        // question after it answers No by itself. The thread is joined before the cursor is
        // checked.
        const TBusyCursor busy;
        EXPECT_EQ(UserInterface()->MessageDialog(
                      u"Brišem?"_s, TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo, 0),
            mrNo);
    }).join();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(WidgetUserInterface, TheBusyCursorNestsAndEndsWithTheOutermost)
{
    {
        const TBusyCursor outer;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            // Ends at once. The wait cursor must outlast it, because the outer one is still alive.
            const TBusyCursor inner;
        }
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(WidgetUserInterface, TheClipboardIsReplacedOnlyWhenItHoldsText)
{
    // With no text to replace, the call reports false and leaves the clipboard empty.
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(TnvStr::CopyToClipboard(u"novo"_s));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());

    QGuiApplication::clipboard()->setText(u"staro"_s);
    EXPECT_TRUE(TnvStr::CopyToClipboard(u"novo"_s));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"novo"_s);
}

} // namespace
} // namespace korvale
