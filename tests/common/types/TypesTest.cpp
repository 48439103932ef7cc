/*
 * Covers three small helpers: the mapping from a permission number to its entity and name, the
 * splitting of delimited text into an array, and the building of a signing node's name and path.
 * Each test works on values it makes itself, so the tests can run in any order.
 */
#include "common/types/Types.h"
#include "common/types/AuthTypes.h"
#include "common/types/SignXMLReferences.h"
#include "main/Printers.h"

#include <gmock/gmock.h>

namespace korvale {
namespace {

TEST(AuthTypes, APermissionKnowsItsEntityAndItsName)
{
    using enum TnvAuthEntity;
    // Number 73 has an entity but an empty name.
    const std::tuple<int, TnvAuthEntity, QStringView> cases[] = {
        {3, ateCostDrv, u"UpdatePeriod"},
        {4, ateDashboard, u"Delete"},
        {22, ateSetAccount, u"Update"},
        {44, ateDocumentType, u"UpdatePeriod"},
        {45, ateSetDocTypeBankStmnt, u"Confirmation"},
        {71, atePELKO, u"Update"},
        {72, ateAuthorization, u"DoNotUse"},
        {73, ateAuthorization, u""},
    };
    for (const auto& [number, entity, name] : cases) {
        const auto permission = static_cast<TnvAuthEntityPermissions>(number);
        EXPECT_EQ(AuthEntityPermissionToAuthEntity(permission), entity) << number;
        EXPECT_EQ(AuthEntityPermissionName(permission), name.toString());
    }
}

TEST(Types, DelimitedTextReplacesTheArray)
{
    TnvArrayOfString array{u"old"_s};
    // Without sorting, dupIgnore drops nothing: b and B both stay. The blank splits too, except
    // inside quotes.
    DelimitedTextToArray(u"c b;\"a; x\";B"_s, u';', TDuplicates::dupIgnore, array, false);
    EXPECT_THAT(array, testing::ElementsAre(u"c"_s, u"b"_s, u"a; x"_s, u"B"_s));
    // Sorted, B counts as a repeat of b and is left out.
    DelimitedTextToArray(u"c;b;B"_s, u';', TDuplicates::dupIgnore, array, true);
    EXPECT_THAT(array, testing::ElementsAre(u"b"_s, u"c"_s));
}

TEST(SignXMLReferences, EnvelopeAndPrefixCountOnlyWhenSet)
{
    TSignXMLReferences references;
    references.SigningNodeName = u"Request"_s;
    references.PathInEnvelope = u"Envelope.Body"_s;
    EXPECT_EQ(references.PathSignNode(), u"Request"_s);
    EXPECT_EQ(references.SigningNodeNameWithPrefix(), u"Request"_s);

    // Until PathEnvelope is set, PathInEnvelope adds nothing to the path.
    references.PathEnvelope = u"Envelope"_s;
    references.SigningNodeNamePrefix = u"fu"_s;
    EXPECT_EQ(references.PathSignNode(), u"Envelope.Body.Request"_s);
    EXPECT_EQ(references.SigningNodeNameWithPrefix(), u"fu:Request"_s);
}

} // namespace
} // namespace korvale
