/*
 * Checks that exceptions can name their own class through a base reference, and that ownership
 * between QObjects works apart from Qt's parent relation. The owner tests destroy owner and
 * component in different orders and watch the result through QPointer, which turns null once its
 * object is gone.
 */
#include "platform/Exception.h"
#include "platform/Literals.h"
#include "platform/Owner.h"

#include <gmock/gmock.h>

namespace korvale {

namespace {

KORVALE_DECLARE_EXCEPTION(ESample, EConvertError);

TEST(Exception, KnowsItsClassWhenCaughtAsABase)
{
    const ESample sample(u"Napačno"_s);
    // Only the base type is visible from here on, so name and text have to come from the object
    // itself.
    const std::exception& error = sample;
    EXPECT_EQ(ExceptionClassName(error), u"ESample"_s);
    EXPECT_EQ(ExceptionMessage(error), u"Napačno"_s);
    EXPECT_STREQ(error.what(), "Napačno");
    EXPECT_EQ(ExceptionClassName(std::range_error("x")), u"range_error"_s);
}

TEST(Owner, FreesWhatItOwnsInsideAnotherParent)
{
    QObject parent;
    auto owner = std::make_unique<QObject>();
    const QPointer child = new QObject(owner.get());
    // The guest has one object as its parent and another as its owner; destroying the owner must
    // free it while the parent lives on.
    const QPointer guest = new QObject(&parent);
    guest->setObjectName(u"Guest"_s);
    SetOwner(guest, owner.get());

    EXPECT_EQ(OwnerOf(guest), owner.get());
    EXPECT_EQ(ComponentsOf(owner.get()), (QObjectList{child, guest}));
    EXPECT_TRUE(ComponentsOf(&parent).isEmpty());
    EXPECT_EQ(FindComponent(owner.get(), u"guest"), guest.data());
    owner.reset();
    EXPECT_TRUE(guest.isNull());
}

TEST(Owner, ForgetsWhatWasFreedOrGivenAway)
{
    // Declared before the owner and therefore destroyed after it. An owner that still listed this
    // stack object would delete it.
    QObject released;
    auto owner = std::make_unique<QObject>();
    SetOwner(&released, owner.get());
    SetOwner(&released, nullptr);
    {
        // It dies before its owner, which has to drop it from its list by then.
        QObject shortLived;
        SetOwner(&shortLived, owner.get());
    }
    EXPECT_TRUE(ComponentsOf(owner.get()).isEmpty());
    EXPECT_EQ(OwnerOf(&released), nullptr);

    // Here the parent gets to the component before the owner does, both in the same destruction.
    const QPointer nested = new QObject(new QObject(owner.get()));
    SetOwner(nested, owner.get());
    owner.reset();
    EXPECT_TRUE(nested.isNull());
}

} // namespace

} // namespace korvale
