// The library in a C++ host that also uses the framework.

#include "authorization/AuthorizationCheck.h"
#include "authorization/check/ThreradPrepareListAuth.h"
#include "component/nvdatabase/Database.h"
#include "fixtures/FakeUserInterface.h"
#include "library/Support.h"

namespace korvale {

namespace {

using namespace fixtures;

using LibraryThreaded = TCompanyTest;

TEST_F(LibraryThreaded, LeavesTheHostsUserInterfaceInPlace)
{
    // Ends the earlier session first, so that the login below starts the library with the fake
    // interface already in place.
    FinalizeLibrary();
    TFakeUserInterface user;
    user.PromptAnswer = {TPromptOutcome::poConfirmed, u"77"_s};
    LogIn();
    ASSERT_EQ(UserInterface().get(), &user);
    // The mark for 77 proves that the question went to the host's interface, since only its answer
    // holds that number.
    EXPECT_EQ(Text(CalcZoiFromKey(UnknownKey, March5, 12.5)), ExpectedMark(77));
    FinalizeLibrary();
    EXPECT_EQ(UserInterface().get(), &user);
}

TEST_F(LibraryThreaded, EndsTheCheckServiceAlongWithTheDatabase)
{
    LogIn();
    GetTaxnumber(nullptr);
    // Starts work for user 7, so the zeros below show that it was really ended.
    GetAuthorizationCheck(TnvAuthResponse::atrSilent).Prepare(7);
    FinalizeLibrary();
    EXPECT_EQ(TnvThreadBase::ThreadCount(TnvThreradPrepareListAuth::Group), 0);
    EXPECT_EQ(GetAuthorizationCheck(TnvAuthResponse::atrSilent).UserId(), 0);
    EXPECT_EQ(FindDefaultDatabase(), nullptr);
}

} // namespace

} // namespace korvale
