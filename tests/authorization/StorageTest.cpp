/*
 * Tests the authorization model against the database: entities, their securities, principals and
 * group members are loaded, changed, saved and loaded again. A security is either a principal's
 * own row or inherited from his groups, and in the function tree a node can also acquire the
 * rights of its parent. Changes made in memory reach the database with Save, Propagate or Delete;
 * after the last two, Retrive brings a loaded security up to date.
 */
#include "authorization/model/Authorization.h"
#include "authorization/model/Kinds.h"
#include "fixtures/Authorization.h"

namespace korvale {
namespace {

using namespace fixtures;
using enum TPrincipalKind;

QString Names(const TPrincipals& principals)
{
    QStringList names;
    for (const TPrincipal& principal : principals)
        names << principal.Name;
    return names.join(u' ');
}

QString Outline(const TEntities& nodes)
{
    QStringList items;
    // Works for tree entities alone, as the cast is unchecked. A node A with children B and C
    // gives "A(B C)".
    for (TEntity& node : nodes) {
        const TEntities& children = static_cast<TTreeEntity&>(node).Items();
        items << node.Name + (children.IsEmpty() ? QString() : u"(%1)"_s.arg(Outline(children)));
    }
    return items.join(u' ');
}

class Storage : public TAuthorizationTest {
protected:
    TAuthorization& Node(const QString& name)
    {
        TEntity* node = nullptr;
        Tree.ByName(name, node);
        if (!node)
            throw EListError(name);
        return static_cast<TAuthorization&>(*node);
    }

    // Index 0 is the principal for whom the tree was loaded, so Load has to be given one first.
    // Effective also follows a pointer that is null when the principal has no rights on the node,
    // as with Cene and PLACE below.
    TAuthorizationSecurity& Security(const QString& name) { return Node(name).Securities()[0]; }
    QChar Effective(const QString& name) { return Security(name).EffectivePermissions()->CumulativePermission(); }

    TPrincipal Bor{UserBor};
    TAuthorizations Tree;
};

TEST_F(Storage, EveryKindSavesWhatItsNextLoadSees)
{
    Server.RunScript(u"delete tSV_Entity; delete tSV_Security"_s);
    for (int number = 1; number <= 17; ++number) {
        SCOPED_TRACE(number);
        Server.RunScript(u"insert tSV_Entity values (%1, 7, 'E%1', 'Title', 'D')"_s.arg(number));
        const auto entities = CreateEntities(static_cast<TnvAuthEntity>(number));
        entities->Load(nullptr);
        EXPECT_FALSE(entities->ReadSecurity());
        TEntity* entity = nullptr;
        // Kinds 2 and 3 are found under their master data and name joined by a hyphen, such as
        // D-E2; the other kinds go by the name alone. The search ignores case.
        ASSERT_EQ(entities->ByName((number == 2 || number == 3 ? u"d-e%1"_s : u"e%1"_s).arg(number), entity), 0);
        EXPECT_EQ(static_cast<int>(entity->GetKind()), number);
        EXPECT_EQ(entity->MasterData, number <= 3 ? u"D"_s : QString());

        EXPECT_EQ(entity->Securities().Retrive(Bor), nullptr);
        TSecurity& inserted = entity->Securities().InsertPrincipal(Bor);
        TPrincipals missing;
        // Bor is no longer missing although his security has not been saved yet: the list in
        // memory decides.
        EXPECT_EQ(Names(entity->Securities().MissingPrincipals(pkUser, missing)), u"ana cene"_s);
        // The number of the kind serves as the period, so each pass stores a different value and a
        // mix-up between kinds would show. Setting it also grants the update, hence the W after
        // loading.
        static_cast<TPeriodPermission*>(inserted.Permissions().ByName(u"update"))->SetPeriod(number);
        inserted.Save();

        entities->Load(&Bor);
        ASSERT_EQ(entities->Count(), 1);
        TSecurity& loaded = *(*entities)[0].Securities().Selected();
        EXPECT_TRUE(loaded.Exists());
        EXPECT_EQ(loaded.EffectivePermissions()->CumulativePermission(), u'W');
        EXPECT_EQ(loaded.EffectivePermissions()->CumulativePeriod(), number);
        loaded.Delete();
        EXPECT_EQ(Stored(u"select count(*) from tSV_Security"_s), u"0"_s);
    }
}

TEST_F(Storage, ASecurityIsOwnInheritedOrAbsent)
{
    TDocumentTypes types;
    types.Load(&Bor);
    EXPECT_FALSE(types[0].Securities()[0].Exists());
    EXPECT_EQ(types[0].Securities().PermissionsTemplate().Count(), 4);
    EXPECT_TRUE(types[2].Securities()[0].IsExplicit());
    EXPECT_EQ(types[2].Securities().GetPrincipalSecurity(TPrincipal(UserBor)), nullptr);

    TDocumentTypeSecurity& invoice = types[1].Securities()[0];
    EXPECT_TRUE(invoice.IsInherited());
    EXPECT_EQ(invoice.EffectivePermissions()->CumulativePermission(), u'W');
    EXPECT_EQ(invoice.EffectivePermissions()->SetBy, u"admin"_s);
    // The W came from inheritance; cutting it off leaves the security's own permissions, which are
    // still empty.
    invoice.SetIsInherited(false);
    EXPECT_EQ(invoice.EffectivePermissions()->CumulativePermission(), u'0');
    invoice.Permissions().ByName(u"OwnerSelect")->Grant(true);
    invoice.Save();
    invoice.Retrive();
    EXPECT_FALSE(invoice.HasInherited());
    EXPECT_EQ(invoice.Permissions().Count(), 4);
    EXPECT_TRUE(invoice.Permissions().IsGranted(u"OwnerSelect"));

    TPrincipals principals;
    principals.Load(pkGroup);
    // Load extends the list it is given, from prodaja to prodaja, ana and bor, and the securities
    // point at its elements. The list must therefore outlive their use.
    types[1].Securities().Load(principals);
    EXPECT_EQ(Names(principals), u"prodaja ana bor"_s);
    EXPECT_EQ(&types[1].Securities()[2].Principal(), &principals[0]);
    EXPECT_EQ(types[1].Securities().Selected(), nullptr);
}

TEST_F(Storage, SaveSkipsOnlyTheOptionalParameters)
{
    TDocumentTypes types;
    types.Load(&Bor);
    const QString replace = u"drop procedure psv_document_type_security_save\nGO\n"
                            "create procedure psv_document_type_security_save @p_principal_id int, "
                            "@p_principal_type int, %1 as insert tSV_SysIndex (acTableName) values (%2)"_s;
    // This version accepts one of the permissions that Save can send, and the others are left out
    // without an error. The next version lacks the entity's parameter and demands one that Save
    // does not know, so saving has to fail there.
    Server.RunScript(replace.arg(u"@p_entity_id int, @p_permission_update int"_s, u"@p_permission_update"_s));
    types[1].Securities()[0].Save();
    EXPECT_EQ(Stored(u"select acTableName from tSV_SysIndex"_s), u"1"_s);

    Server.RunScript(replace.arg(u"@p_other int"_s, u"2"_s));
    EXPECT_THROW(types[1].Securities()[0].Save(), EDatabaseError);
}

TEST_F(Storage, TheTreeIsBuiltFromTheDepths)
{
    Tree.Load(nullptr);
    EXPECT_EQ(Outline(Tree),
        u"APPL(PROMET(RACUNI(DOBROPISI) PROMETNOTUSERNOTECLERK) NAROC(NAROCNOTUSERNOTECLERK) PLACE "
        "SIF(SIFFORMCOPY SIFPROGRUNSQL SIFPROGRAMFINDDS SIFMAILJOURNALCERTUSR))"_s);
    EXPECT_EQ(Node(u"dobropisi"_s).Level(), 3);
    EXPECT_EQ(Node(u"RACUNI"_s).Description, u"Računi"_s);

    TEntity* found = nullptr;
    // The level is a depth limit on the way in and the depth found on the way out. DOBROPISI lies
    // at level 3, beyond the limit of 2, and gives -1; PLACE is at level 1 and gives its index
    // among its siblings, 2.
    int level = 2;
    EXPECT_EQ(Tree.ByName(u"DOBROPISI"_s, 0, level, found), -1);
    EXPECT_EQ(Tree.ByName(u"PLACE"_s, 0, level, found), 2);
    EXPECT_EQ(level, 1);

    TTreeEntities& children = Node(u"PROMET"_s).Items();
    children.Load(nullptr);
    EXPECT_EQ(Outline(children), u"RACUNI(DOBROPISI) PROMETNOTUSERNOTECLERK"_s);
}

TEST_F(Storage, ANodeAcquiresItsParentsPermissions)
{
    // Both rows are marked as acquired. APPL has no parent, so its own values count and give W.
    // NAROC's row would allow delete, but its values are ignored in favour of APPL's, and the node
    // below NAROC therefore gets W too.
    Server.RunScript(u"insert tSV_Security (acEntity, anId, anAcquired, anSelect, anUpdate, anDelete) "
                     "values ('APPL', 2, 1, 1, 1, 0), ('NAROC', 2, 1, 1, 1, 1)"_s);
    Tree.Load(&Bor);
    EXPECT_EQ(Security(u"DOBROPISI"_s).EffectivePermissions(), Security(u"RACUNI"_s).InheritedPermissions());
    EXPECT_FALSE(Security(u"DOBROPISI"_s).IsExplicit());
    EXPECT_TRUE(Security(u"PLACE"_s).IsExplicit());
    EXPECT_EQ(Effective(u"APPL"_s), u'W') << "a root has the values of its row";
    EXPECT_EQ(Effective(u"NAROCNOTUSERNOTECLERK"_s), u'W') << "any other node has those of its parent";

    Security(u"RACUNI"_s).SetIsAcquired(true);
    EXPECT_FALSE(Security(u"RACUNI"_s).IsAcquired());

    const TPrincipal cene(UserCene);
    Tree.Load(&cene);
    EXPECT_EQ(Security(u"PLACE"_s).EffectivePermissions(), nullptr);
}

TEST_F(Storage, TheTreeIsSavedAndPropagated)
{
    const QString own = u"select acEntity, anAcquired, anSelect, anUpdate, anUpdatePeriod, anDelete from tSV_Security "
                        "where anKind = 0 and anId = 2 order by 1"_s;
    Tree.Load(&Bor);
    Security(u"PLACE"_s).SetIsAcquired(true);
    Security(u"PLACE"_s).Save();
    Security(u"PROMET"_s).SetIsAcquired(false);
    Security(u"PROMET"_s).Permissions().Grant(true);
    Security(u"PROMET"_s).Save();
    EXPECT_EQ(Stored(own), u"PLACE,1,0,0,255,0;PROMET,0,1,1,32767,1"_s);

    // Propagating with false leaves RACUNI the rights it has, so DOBROPISI below it stays at W;
    // with true PROMET's full rights replace them and give D. The change happens in the database,
    // so RACUNI must be retrieved before the loaded tree shows it.
    for (const auto& [overrideInherited, expected] : {std::pair(false, u'W'), std::pair(true, u'D')}) {
        Security(u"PROMET"_s).Propagate(overrideInherited);
        Security(u"RACUNI"_s).Retrive();
        EXPECT_EQ(Effective(u"DOBROPISI"_s), QChar(expected));
    }

    Security(u"PLACE"_s).Delete();
    Security(u"PLACE"_s).Retrive();
    EXPECT_TRUE(Security(u"PLACE"_s).IsInherited());
    TPrincipals missing;
    EXPECT_EQ(Names(Node(u"PLACE"_s).Securities().MissingPrincipals(pkAny, missing)), u"ana cene"_s);
}

TEST_F(Storage, MembersJoinAndLeaveAGroup)
{
    TPrincipals all;
    all.Load();
    ASSERT_EQ(Names(all), u"ana bor cene prodaja"_s);
    TPrincipal* group = nullptr;
    ASSERT_EQ(all.IndexById(GroupProdaja, pkGroup, group), 3);

    TMemberPrincipals& members = group->Members();
    members.Load(pkUser, true, false);
    EXPECT_EQ(Names(members), u"cene"_s);
    members.Load();
    EXPECT_EQ(members[0].Title, u"Bor Kranjc"_s);
    EXPECT_TRUE(members[0].Active);

    // Bor is a member already, and inserting him again adds nothing: with cene there are two
    // members, and deleting the first leaves one. A duplicate would have left two. The remaining
    // row is group 1, user 3, which is cene.
    members.InsertMember(std::make_unique<TPrincipal>(UserBor));
    members.InsertMember(std::make_unique<TPrincipal>(UserCene));
    members.DeleteMember(members[0], true);
    EXPECT_EQ(members.Count(), 1);
    EXPECT_EQ(Stored(u"select anGroupId, anId, anType from tSV_GroupMember"_s), u"1,3,0"_s);
}

} // namespace
} // namespace korvale
