// How the skin is applied. How it is stored is in SkinStorage.cpp.

#include "controls/skin/user/SkinController.h"

#include "controls/buttons/Button.h"
#include "controls/containers/TreeList.h"
#include "controls/editors/CheckBox.h"
#include "controls/grids/Grid.h"
#include "controls/labels/LabeledEdit.h"
#include "controls/labels/LookupLabelOwner.h"
#include "controls/panels/Panel.h"
#include "controls/skin/SkinManager.h"
#include "platform/Owner.h"

#include <QMenuBar>
#include <QToolBar>

namespace korvale {

using enum TnvSkinFontGroup;

namespace {

// The same as the default height in TnvSkinFont. ApplySkinToEditor changes an editor's size only
// for fonts larger than this.
constexpr int UsualFontHeight = -11;

// Sets the look for a single state, so an editor needs one call for each state that the skin
// covers. The flat border and buttons are fixed here and not part of the skin.
void SetEditStyle(TEditFrame& editor, TEditState state, const TnvSkinStyle& style)
{
    editor.SetStyle(state,
        {.Color = style.Color,
            .TextColor = style.Font.Color,
            .Font = SkinDefaults().Font(sfgEdit, style.Font.ToFont()),
            .BorderStyle = TEditBorderStyle::ebsFlat,
            .ButtonStyle = TEditButtonStyle::btsFlat,
            .TransparentButtons = true});
}

TGridStyle ToGridStyle(const TnvSkinStyle& style)
{
    return {style.Color, style.Font.Color, style.Font.ToFont()};
}

// The result points into `skin`. Null means that the skin has no style for this type of panel,
// which then stays as it is.
const TnvSkinPanelStyle* PanelStyleOf(const TnvSkin& skin, TnvcxPanelType type)
{
    using enum TnvcxPanelType;
    if (type == ptNone || type == ptMain || type == ptCustom)
        return &skin.MainPanelStyle;
    if (type == ptSub)
        return &skin.SubPanelStyle;
    return type == ptSubWithHeader ? &skin.SubWithHeaderPanelStyle : nullptr;
}

} // namespace

// The one controller shared by the process, created on first use.
TnvSkinController& GetSkinController()
{
    static TnvSkinController controller;
    return controller;
}

// Goes through the owner's components and, by way of ApplySkinToComponent, through theirs in turn.
// If the owner does not use the colour scheme, the whole branch below it is left alone.
void TnvSkinController::ApplySkin(QObject& owner) const
{
    if (!TnvSkinManager::UseColorScheme(&owner))
        return;
    for (QObject* component : ComponentsOf(&owner)) {
        if (!ExcludedComponents.contains(component))
            ApplySkinToComponent(*component);
    }
}

void TnvSkinController::ApplySkinToComponent(QObject& component) const
{
    auto* widget = qobject_cast<QWidget*>(&component);
    // A form ends the descent, so a form owned by another one is not styled along with it.
    if (!widget || qobject_cast<TForm*>(widget))
        return;
    // The first matching type decides. A widget of no listed type is treated as an owner, so that
    // components further down are reached too.
    if (auto* editor = qobject_cast<TEditFrame*>(widget))
        ApplySkinToEditor(*editor);
    else if (auto* grid = qobject_cast<TnvcxGrid*>(widget))
        ApplySkinToGrid(*grid);
    else if (auto* tree = qobject_cast<TnvcxTreeList*>(widget))
        ApplySkinToTree(*tree);
    else if (auto* button = qobject_cast<TnvcxButton*>(widget))
        ApplySkinToButton(*button);
    else if (qobject_cast<QMenu*>(widget) || qobject_cast<QMenuBar*>(widget) || qobject_cast<QToolBar*>(widget))
        ApplySkinToMenu(*widget);
    else
        ApplySkin(*widget);
}

void TnvSkinController::ApplySkinToCaption(TEditFrame& editor) const
{
    const TnvSkinEditorStyle& style = Skin.EditorStyle;
    // A labelled edit without a label falls through to the second test. A label of its own takes
    // the background and transparency from the skin, but its font from the label group.
    if (const auto* labeled = dynamic_cast<TLabeledEdit*>(&editor); labeled && labeled->EditLabel()) {
        labeled->EditLabel()->ConfigureFonts(sfgLabel);
        labeled->EditLabel()->SetColor(style.Caption.Color);
        labeled->EditLabel()->SetTransparent(style.CaptionTransparent);
    } else if (auto* lookup = dynamic_cast<ILookupLabelOwner*>(&editor)) {
        // This label keeps the colour that it is given, and text in the caption's background colour could not be read.
        lookup->SetLabelLook(SkinDefaults().Font(sfgLabel), style.Caption.Font.Color, style.CaptionTransparent);
    }
}

void TnvSkinController::ApplySkinToEditor(TEditFrame& editor) const
{
    ApplySkinToCaption(editor);
    SetEditStyle(editor, TEditState::esNormal, Skin.EditorStyle.Editor);
    SetEditStyle(editor, TEditState::esFocused, Skin.ActiveEditorStyle.Editor);
    // With an older skin, editors keep the disabled style they have.
    if (Skin.SkinVersion == TnvSkinVersion::svVersion11)
        SetEditStyle(editor, TEditState::esDisabled, Skin.DisabledEditorStyle.Editor);

    // Heights are negative, so the minimum is the larger of the two fonts. With -11 and -16 it is
    // -16, which is below -11, and the editor grows to its size hint. Using both states leaves
    // room for the focused font, too. At -11 for both, the height from the form is kept.
    const int fontHeight = std::min(Skin.EditorStyle.Editor.Font.Height, Skin.ActiveEditorStyle.Editor.Font.Height);
    if (fontHeight < UsualFontHeight && !qobject_cast<TnvcxCustomCheckBox*>(&editor))
        editor.resize(editor.width(), editor.sizeHint().height());
}

void TnvSkinController::ApplySkinToGrid(TnvcxGrid& grid) const
{
    // Asks about the grid itself, as ApplySkin asked only about its owner.
    if (!TnvSkinManager::UseColorScheme(&grid))
        return;
    const TnvSkinGridStyle& style = Skin.GridStyle;
    // Assigned through a reference to a value outside this grid, so it outlasts the call.
    DefaultGridHeaderColor() = style.Header.Color;
    const TGridStyles styles{.Background = style.Color,
        .GridLineColor = style.GridColor,
        .ContentEven = ToGridStyle(style.ContentEven),
        .ContentOdd = ToGridStyle(style.ContentOdd),
        .Header = TGridStyle{style.Header.Color, style.Header.Font.Color, SkinDefaults().Font(sfgEdit)},
        .Selection = ToGridStyle(style.Selection)};
    for (TCustomGridView* view : grid.Views()) {
        // Views of other kinds keep their styles.
        if (dynamic_cast<TnvcxGridDBTableView*>(view))
            view->SetStyles(styles);
    }
}

void TnvSkinController::ApplySkinToTree(TnvcxTreeList& tree) const
{
    if (!TnvSkinManager::UseColorScheme(&tree))
        return;
    QPalette palette = tree.palette();
    palette.setColor(QPalette::Base, ToQColor(Skin.TreeStyle.Color));
    tree.GridLineColor = Skin.TreeStyle.GridColor;
    // The handler holds a copy of the styles, so a later change of the skin reaches the tree only
    // when it is applied again.
    tree.OnGetContentStyle = [styles = Skin.TreeStyle](const QTreeWidgetItem& node) {
        const TnvSkinStyle& style = VarIsEmptyOrNull(node.data(0, Qt::EditRole)) ? styles.Root : styles.Content;
        return TNodeStyle{style.Color, style.Font.Color, style.Font.ToFont()};
    };
    tree.setPalette(palette);
    // The node colours come from the handler and not from the palette, so the repaint is requested
    // explicitly.
    tree.viewport()->update();
}

void TnvSkinController::ApplySkinToButton(TnvCustomButton& button) const
{
    const TnvSkinButtonStyle& style = Skin.ButtonStyle;
    // Assigns only the colour part of the button; its other properties stay untouched.
    static_cast<TnvButtonColors&>(button) = {.ColorFrom = style.ColorFrom,
        .ColorTo = style.ColorTo,
        .ColorHotFrom = style.ColorHotFrom,
        .ColorHotTo = style.ColorHotTo,
        .ColorPressedFrom = style.ColorPressedFrom,
        .ColorPressedTo = style.ColorPressedTo,
        .ColorBorder = style.ColorBorder,
        .ColorDisabledFrom = style.ColorDisabledFrom,
        .ColorDisabledTo = style.ColorDisabledTo};
    button.setFont(style.Font.ToFont());
    button.update();
}

// Qt's menus are flat, so each pair of colours becomes the one between them.
void TnvSkinController::ApplySkinToMenu(QWidget& menu) const
{
    if (!TnvSkinManager::UseColorScheme(&menu))
        return;
    const TnvSkinMenuStyle& style = Skin.MenuStyle;
    const auto mix = [](TColor first, TColor second) { return MixColors(ToQColor(first), ToQColor(second), 50); };
    // Popups and bars read different pairs. In the built-in skin both of a popup's face colours
    // are 0xF0F0F0, so its face is exactly that, while a bar's highlight lies between 0xC0C0C0 and
    // 0xC4EEF7.
    const bool isPopup = qobject_cast<QMenu*>(&menu) != nullptr;
    const QColor face =
        isPopup ? mix(style.MenuIdentColor1, style.MenuIdentColor2) : mix(style.MenubarColor1, style.MenubarColor2);

    QPalette palette = menu.palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, face);
    palette.setColor(QPalette::Highlight,
        isPopup ? mix(style.HotMenuColor1, style.HotMenuColor2) : mix(style.ActiveMenuColor1, style.ActiveMenuColor2));
    // HighlightedText is included so that the current entry keeps the skin's font colour. The
    // disabled colour has to be set second, as the call before it covers all groups.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText}) {
        palette.setColor(role, ToQColor(style.FontColor));
        palette.setColor(QPalette::Disabled, role, ToQColor(style.FontDisabledColor));
    }
    menu.setPalette(palette);
    // Direct children are enough, since each submenu goes on to its own. A submenu that does not
    // use the colour scheme also ends the descent there.
    for (QMenu* submenu : menu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        ApplySkinToMenu(*submenu);
}

void TnvSkinController::ApplySkinToPanel(TnvCustomPanel& panel) const
{
    const TnvSkinPanelStyle* style = PanelStyleOf(Skin, panel.PanelType());
    if (!style || !TnvSkinManager::UseColorScheme(&panel))
        return;
    // The built-in skin has this off, so it leaves the borders of panels alone.
    if (Skin.SetPanelBorders) {
        panel.SetBorder3D(style->Border3D);
        panel.SetBorderColor(style->BorderColor);
        panel.SetBorders(style->Borders);
    }
    // The skin has one colour for the content, so both setters get the same value; the header
    // below is treated likewise.
    panel.SetColor(style->Content.Color);
    panel.SetColorTo(style->Content.Color);
    panel.setFont(style->Content.Font.ToFont());
    panel.FontColor = style->Content.Font.Color;
    // PanelStyleOf returned only the base part of the style, so the header is read from the skin
    // directly.
    if (panel.PanelType() == TnvcxPanelType::ptSubWithHeader) {
        const TnvSkinStyle& header = Skin.SubWithHeaderPanelStyle.Header;
        panel.SetHeaderColor(header.Color);
        panel.SetHeaderColorTo(header.Color);
        panel.HeaderFont = SkinDefaults().Font(sfgLabel, header.Font.ToFont());
        panel.HeaderFontColor = header.Font.Color;
    }
}

} // namespace korvale
