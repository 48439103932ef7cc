/*
 * Checks that a skin survives a file and the database, and that applying it reaches the right
 * controls. The fixture's tests edit the controller's skin in place through Skin; saving writes
 * that object and loading changes it, so results are read through the same reference. The user
 * settings and the colour scheme switch outlive a controller, so the tests that change them set
 * them back.
 */
#include "controls/buttons/Button.h"
#include "controls/containers/TreeList.h"
#include "controls/editors/LabeledEditors.h"
#include "controls/grids/Grid.h"
#include "controls/panels/Panel.h"
#include "controls/skin/user/SkinController.h"
#include "controls/skin/user/SkinXml.h"
#include "fixtures/BusinessDatabase.h"
#include "fixtures/Widgets.h"
#include "platform/Files.h"

#include <QScopeGuard>
#include <QTemporaryDir>

namespace korvale {
namespace {

using namespace fixtures;

class UserSkin : public TWidgetTest {
protected:
    TnvSkinController Controller;
    // Members are initialised in this order: Skin needs Controller, and File needs the folder to
    // exist.
    TnvSkin& Skin = Controller.Skin;
    QTemporaryDir Folder;
    QString File = Folder.filePath(u"skin.xml"_s);
};

TEST_F(UserSkin, SurvivesAFile)
{
    // Outer spaces, a letter beyond ASCII and markup characters must all come back unchanged.
    Skin.SkinName = u" Žar <&> "_s;
    Skin.SkinVersion = TnvSkinVersion::svVersion10;
    Skin.SetPanelBorders = true;
    Skin.MainPanelStyle.Borders = Qt::LeftEdge | Qt::BottomEdge;
    Skin.GridStyle.Header.Font = {clHighlight, -15, u"Verdana"_s, fsBold | fsUnderline};
    Controller.SaveToFile(File);
    EXPECT_THAT(ReadWholeFile(File).toStdString(), ::testing::HasSubstr("\n      <Color>538097917</Color>\n"));

    TnvSkinController other;
    other.LoadFromFile(File);
    // Comparing the XML covers every stored setting at once, but would miss one that is never
    // written; the two checks after it look at values directly.
    EXPECT_EQ(SkinToXml(other.Skin), SkinToXml(Skin));
    EXPECT_EQ(other.Skin.MainPanelStyle.Borders, Qt::LeftEdge | Qt::BottomEdge);
    EXPECT_EQ(other.Skin.GridStyle.Header.Font.Color, clHighlight);

    other.ExcludedTouchScreen = true;
    other.LoadDefaultSkin();
    EXPECT_EQ(other.Skin.GridStyle.Header.Font.Name, u"Arial"_s);
    EXPECT_EQ(other.Skin.GridStyle.Header.Font.Height, -15);
}

TEST_F(UserSkin, DamagedXmlRaisesAndChangesNothing)
{
    // Empty, unclosed, with a second root, with a colour that is no number, and with a foreign
    // root. The fourth has a valid name before its error, so nothing may be taken over until the
    // whole text has been read.
    for (const char* xml : {"", "<data><SkinName>x</SkinName>", "<data><SkinName>x</SkinName></data><more/>",
             "<data><SkinName>x</SkinName><GridStyle><Color>red</Color></GridStyle></data>", "<html><p/></html>"}) {
        WriteWholeFile(File, xml);
        EXPECT_THROW(Controller.LoadFromFile(File), ESkinXmlError) << xml;
        EXPECT_EQ(Skin.SkinName, u"Solvarin"_s);
    }
    // An unknown section is skipped together with its content, and a section that is absent leaves
    // its values as they were.
    WriteWholeFile(File, "<data><Later><Color>1</Color></Later><SkinName>x</SkinName></data>");
    Controller.LoadFromFile(File);
    EXPECT_EQ(Skin.SkinName, u"x"_s);
    EXPECT_EQ(Skin.GridStyle.GridColor, 0x99A8ACU);
}

TEST_F(UserSkin, IsKeptForEachUserAndName)
{
    TBusinessDatabase database;
    // Runs however the test ends, since the settings are shared with other tests.
    const auto reset = qScopeGuard([] { SkinUserSettings() = {}; });
    const auto save = [&](const QString& user, const QString& name, TColor color) {
        SkinUserSettings().UserId = user;
        Skin.TreeStyle.Color = color;
        Controller.SaveToDatabase(name);
    };
    const auto load = [&](const QString& name) {
        Controller.LoadUserSkin(name);
        return Skin.TreeStyle.Color;
    };
    // The apostrophe would end an SQL string if it were not quoted.
    const QString name = u"Noč's"_s;
    save(u"bor"_s, u"Solvarin KM"_s, clLime);
    save(u"bor"_s, name, clNavy);
    save(u"ana"_s, name, clBlue);
    // Saving again under the same name replaces the skin, so the list below has it once. Bor's
    // skins do not appear in Ana's list.
    save(u"ana"_s, name, clRed);
    EXPECT_EQ(Controller.Skins(), QStringList({u"Solvarin"_s, name}));
    EXPECT_EQ(load(u"none"_s), clWhite);
    EXPECT_EQ(load(name), clRed);
    EXPECT_TRUE(Controller.SkinExists(name));
    // The built-in name is found in any case, though Ana never saved it.
    EXPECT_TRUE(Controller.SkinExists(u"SOLVARIN"_s));

    Controller.DeleteSkin(name);
    EXPECT_FALSE(Controller.SkinExists(name));
    SkinUserSettings().AllowSharedSkin = true;
    // Ana's own skin is gone, so she gets the shared one: lime was saved only as Solvarin KM, by
    // Bor. Bor still gets his own navy one.
    EXPECT_EQ(load(name), clLime);
    SkinUserSettings().UserId = u"bor"_s;
    EXPECT_EQ(load(name), clNavy);

    database.NewDataset(u"drop table tSV_UserSetting"_s)->Execute();
    // A database error is raised and not taken for a missing skin, which would quietly give the
    // default.
    EXPECT_THROW(load(name), Exception);
}

TEST_F(UserSkin, ReachesNestedControlsOnlyUnderTheColourScheme)
{
    // The form is declared first and so destroyed last; otherwise it would delete children that
    // live on the stack.
    QWidget form;
    TnvcxPanel panel(&form);
    TnvcxLabeledTextEdit editor(&panel);
    TnvcxButton button(&panel);
    TnvcxButton excluded(&panel);
    TnvcxGrid grid(&form);
    const auto& view = grid.CreateView<TnvcxGridDBTableView>();
    TnvcxTreeList tree(&form);
    tree.resize(200, 100);
    const QTreeWidgetItem* root = new QTreeWidgetItem(&tree);
    const QTreeWidgetItem* node = new QTreeWidgetItem(&tree, {u"1"_s});
    Skin.ButtonStyle.ColorTo = clRed;
    Skin.SkinVersion = TnvSkinVersion::svVersion10;
    Controller.ExcludedComponents << &excluded;

    // While this is on, applying the skin leaves the button silver; the same call colours it once
    // it is off.
    SwitchSkin(true);
    Controller.ApplySkin(form);
    EXPECT_EQ(button.ColorTo, clSilver);
    SwitchSkin(false);

    Controller.ApplySkin(form);
    EXPECT_EQ(button.ColorTo, clRed);
    EXPECT_EQ(excluded.ColorTo, clSilver);
    EXPECT_EQ(editor.Style(TEditState::esFocused).Color, 0xDAECEFU);
    EXPECT_FALSE(editor.Style(TEditState::esDisabled).Color);
    EXPECT_EQ(view.Look().ContentOdd.Color, 0xF0F0F0U);
    ShowActive(form);
    // A selected row would show the highlight and not its own colour. The pixels are taken at x
    // 150, clear of the short text.
    tree.clearSelection();
    EXPECT_EQ(PixelAt(*tree.viewport(), {150, tree.visualItemRect(root).center().y()}), 0xD3CBBEU);
    EXPECT_EQ(PixelAt(*tree.viewport(), {150, tree.visualItemRect(node).center().y()}), 0xE5E0D8U);

    panel.SetPanelType(TnvcxPanelType::ptSubWithHeader);
    Skin.SubWithHeaderPanelStyle.Header.Color = clBlue;
    Skin.SubWithHeaderPanelStyle.BorderColor = clBlue;
    Controller.ApplySkinToPanel(panel);
    EXPECT_EQ(panel.HeaderColorTo(), clBlue);
    // This kind of panel takes the header colour from its style but not the border colour.
    EXPECT_NE(panel.BorderColor(), clBlue);
}

} // namespace
} // namespace korvale
