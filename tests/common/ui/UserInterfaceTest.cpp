/*
 * Pins down the answers given when no user interface is installed: the refusing button wherever
 * one is offered, and OK only where it stands alone, even with Yes as the default. It also checks
 * that a busy cursor ends on the interface it began on.
 */
#include "fixtures/FakeUserInterface.h"

#include <gmock/gmock.h>

namespace korvale {
namespace {

using enum TMsgDlgBtn;

TEST(UserInterface, WithNoneInstalledNothingIsAgreedTo)
{
    const auto answer = [](TMsgDlgButtons buttons) {
        return UserInterface()->MessageDialog({}, TMsgDlgType::mtConfirmation, buttons, mrYes);
    };
    EXPECT_EQ(answer(mbOK), mrOk);
    EXPECT_EQ(answer(mbOK | mbCancel), mrCancel);
    EXPECT_EQ(answer(mbYes | mbNo), mrNo);
    EXPECT_EQ(answer(mbYes | mbNo | mbCancel), mrCancel);
    EXPECT_EQ(UserInterface()->Prompt({}, {}, {}).Outcome, TPromptOutcome::poNoWindow);
}

TEST(UserInterface, BusyCursorEndsWhereItBegan)
{
    const fixtures::TFakeUserInterface first;
    auto busy = std::make_unique<TBusyCursor>();
    EXPECT_EQ(first.BusyDepth, 1);

    const fixtures::TFakeUserInterface second;
    busy.reset();
    EXPECT_EQ(first.BusyDepth, 0);
    EXPECT_EQ(second.BusyDepth, 0);
}

} // namespace
} // namespace korvale
