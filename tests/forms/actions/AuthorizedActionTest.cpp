/*
 * Checks that an action runs its handler only when the logged-in user may select the function
 * named by its authorization, and who frees the menu item that an action is attached to. The first
 * test triggers one action by its shortcut while its authorization changes, against a test
 * database of rights.
 */
#include "forms/actions/AuthorizedAction.h"
#include "fixtures/Authorization.h"
#include "fixtures/FakeUserInterface.h"
#include "fixtures/Widgets.h"

namespace korvale {
namespace {

using namespace fixtures;

class AuthorizedAction : public TWidgetTest { };

TEST_F(AuthorizedAction, RunsOnlyForAUserWhoMaySelectItsFunction)
{
    const TAuthorizationDatabase database;
    const TFakeUserInterface user;
    LogIn(UserBor);
    TForm form;
    TnvAuthorizedAction action(&form);
    action.setShortcut(Qt::Key_F5);
    form.addAction(&action);
    QStringList ran;
    action.OnExecute = [&] { ran.append(action.Authorization()); };
    ShowActive(form);

    for (const QString& authorization : {u"RACUNI"_s, u"PLACE"_s, QString()}) {
        action.SetAuthorization(authorization);
        PressKey(Qt::Key_F5);
    }
    // An action with an empty authorization runs for anyone. PLACE is denied and gives one message
    // instead.
    EXPECT_EQ(ran, QStringList({u"RACUNI"_s, {}}));
    ASSERT_EQ(user.Messages.size(), 1);
    EXPECT_TRUE(user.Messages[0].Text.endsWith(u"Plače"));

    action.setCheckable(true);
    for (const QString& authorization : {u"RACUNI"_s, u"PLACE"_s}) {
        action.SetAuthorization(authorization);
        PressKey(Qt::Key_F5);
        // Qt toggles a checkable action on each trigger. RACUNI checks it, and the denied PLACE
        // must not leave it unchecked.
        EXPECT_TRUE(action.isChecked());
    }
}

TEST_F(AuthorizedAction, FreesItsMenuItemUnlessTheFormOwnsThat)
{
    auto form = std::make_unique<TForm>();
    const QPointer<QAction> owned = new QAction(form.get());
    const QPointer<QAction> unowned = new QAction;
    // The temporary action is destroyed at the end of this statement, and the item survives
    // because the form is its parent.
    TnvAuthorizedAction().AssignObjects(form.get(), owned);
    EXPECT_FALSE(owned.isNull());
    {
        TnvAuthorizedAction action;
        action.AssignObjects(form.get(), unowned);
        // The action outlives its form here. It must forget the form but keep the item, which it
        // frees itself at the end of the block.
        form.reset();
        EXPECT_EQ(action.Form(), nullptr);
        EXPECT_EQ(action.Menu(), unowned);
    }
    EXPECT_TRUE(unowned.isNull());
}

} // namespace
} // namespace korvale
