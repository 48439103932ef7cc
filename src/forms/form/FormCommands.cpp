/*
 * Builds the form's actions and menus from the tables below and finds them again by object name.
 * Construction creates the actions, then the menus that refer to them, then the help items, and
 * binds handlers last. Showing a menu updates its actions, which is when the conditions set in
 * BindUpdates take effect. The larger commands pass the form and a set of parameters to the forms
 * host, while ExecuteShortcut matches a key against the same list of actions.
 */
#include "forms/form/FormCommands.h"

#include "authorization/AuthorizationCheck.h"
#include "common/classes/ScopedComponent.h"
#include "common/classes/Value.h"
#include "component/nvdatabase/functions/StdProc.h"
#include "controls/base/ImageList.h"
#include "controls/helpers/ParentForms.h"
#include "forms/actions/AuthorizedAction.h"
#include "forms/host/FormsHost.h"
#include "forms/organiser/FactoriesComponentList.h"

#include <QVBoxLayout>
#include <QWhatsThis>

namespace korvale {

namespace {

// One row of the table of actions. A row that leaves out IsVisible is visible, and an empty
// category becomes an empty string.
struct TActionDef {
    QStringView Name;
    QStringView Category;
    QStringView Caption;
    bool IsVisible = true;
};

// The names are the keys by which menus and handlers find the actions. A name that is used twice
// would hide the later action, as the search stops at the first match.
constexpr TActionDef Actions[] = {
    {u"actClose", u"Common", u"Zapri"},
    {u"actScaleBy", u"Common", u"Spremeni velikost..."},
    {u"actHelp", u"AT Shortcuts", u"Pomoč"},
    {u"actFormSetupShowHideObjectNames", u"FormSetup", u"Prikaz imen objektov"},
    {u"actFormSetupFormCordDel", u"FormSetup", u"Brisanje nastavitev koordinat okna"},
    {u"actFormSetupFormGridDel", u"FormSetup", u"Brisanje nastavitev tabel za pregled podatkov na oknu"},
    {u"actFormSetupFormCopySaved", u"FormSetup", u"Kopiranje nastavitev na uporabnike..."},
    {u"actFormSetupFormDefault_RestoreOnOpen", u"FormSetup", u"Samodejno nalaganje"},
    {u"actFormSetupFormDefault_SaveOnClose", u"FormSetup", u"Samodejno shranjevanje"},
    {u"actFormSetupDesignForm", u"FormSetup", u"Oblikuj ekransko masko"},
    {u"actFormSetupTemplateSave", u"FormSetup", u"Shrani trenutno kot predlogo"},
    {u"actFormSetupTemplateEdit", u"FormSetup", u"Uredi predloge"},
    {u"actFormSetupTemplateLoadDisk", u"FormSetup", u"Naloži z diska"},
    {u"actFormSetupTemplateLoadHttp", u"FormSetup", u"Naloži s spleta (iz knjižnice)"},
    {u"actFormSetupAuthorization", u"FormSetup", u"Avtorizacije za obrazec"},
    {u"actFormSetupSQLProfiler", u"FormSetup", u"SQL profiler"},
    {u"actTesmarScan", u"Tesmar", u"Skeniranje originala", false},
    {u"actTesmarPreview", u"Tesmar", u"Predogled originala", false},
    {u"actPreviewOnChange", u"Tesmar", u"Sprotni predogled originalov", false},
    {u"actTesmarExport", u"Tesmar", u"Izvoz v dokumentni sistem", false},
    {u"actTesmarAddDoc", u"Tesmar", u"Dodaj dokument"},
    {u"actTesmarSetMetaData", u"Tesmar", u"Osveži podatke spremnega dokumenta"},
    {u"actTesmarImportFromScan", u"Tesmar", u"Izdelaj dokument iz skeniranja"},

    // Items of menus
    {u"btnWhatsThis", {}, u"Kaj je to?", false},
    {u"btnRestore", {}, u"Restore"},
    {u"btnMinimize", {}, u"Minimize"},
    {u"btnMaximize", {}, u"Maximize"},
    {u"btnClose", {}, u"Close"},
    {u"mnuReturnValue_Orign", {}, u"-"},
    {u"mnuReturnValue", {}, u"Vrni vrednost"},
    {u"mnuReturnValue_N1", {}, u"-", false},
    {u"mnuReturnValueClose", {}, u"Vrni vrednost in zapri"},
    {u"mnuReturnValue_N2", {}, u"-", false},
};

struct THelpItem {
    QStringView Name;
    QStringView Caption;
    QStringView PageKey;
};

constexpr THelpItem HelpItems[] = {
    {u"btnWhatsNew", u"Kaj je novega?", u"WHATSNEW"},
    {u"btnErrors", u"Nerešene napake", u"BUG"},
    {u"btnVideo", u"Poglej video navodila", u"VIDEO"},
    {u"btnExamples", u"Poglej primere v navodilih", u"EXAMPLE"},
    {u"btnQA", u"Preglej vprašanja in odgovore", u"FORUM"},
    {u"btnSupporter", u"Sporoči vprašanje podporniku", u"HELPDESK"},
    {u"btnRemoteAssist", u"Podpora na daljavo", u"RDS"},
};

// Marks a separator in two places: as the caption of an action, and as an entry in a menu's list
// of items.
constexpr QStringView Line = u"-";

// Searches in order of creation and compares object names exactly, so case matters. An unknown
// name raises an exception instead of giving null, which lets callers use the reference unchecked;
// a misspelt name in the tables or bindings thus stops the form's construction.
template <typename TComponent>
TComponent& Named(const QList<TComponent*>& components, QStringView name)
{
    for (TComponent* component : components) {
        if (component->objectName() == name)
            return *component;
    }
    throw EArgumentException(u"A form has no command named %1"_s.arg(name));
}

TnvAuthorizationCheck& SilentCheck()
{
    return GetAuthorizationCheck(TnvAuthResponse::atrSilent);
}

} // namespace

// The order of the calls matters. Menus look up their actions by name, the help items are appended
// to pmHelp, and the bindings need the actions they name, so each step relies on those before it.
TFormCommands::TFormCommands(TMainModalForm& form)
    : QObject(&form)
    , ilCommon(new TImageList(this))
    , FForm(form)
{
    setObjectName(u"alCommon"_s);
    CreateActions();
    CreateMenus();
    CreateHelpItems();
    BindActions();
    BindUpdates();
}

TnvAction& TFormCommands::Action(QStringView name) const
{
    return Named(FActions, name);
}

QMenu& TFormCommands::Menu(QStringView name) const
{
    return Named(FMenus, name);
}

// Names and registers an action that the caller has created and parented, so that Action can find
// it from here on.
TnvAction& TFormCommands::AddAction(TnvAction* action, QStringView name, QStringView caption)
{
    action->setObjectName(name.toString());
    action->setText(caption.toString());
    // An item stays a line until it is given a caption.
    const auto showLine = [action] { action->setSeparator(action->text() == Line); };
    if (caption == Line) {
        showLine();
        // Setting the separator flag emits changed again, but a second call with the same value
        // emits nothing, so this doesn't loop. Setting the caption back to "-" makes the item a
        // line once more.
        connect(action, &QAction::changed, action, showLine);
    }
    FActions << action;
    return *action;
}

void TFormCommands::CreateActions()
{
    for (const TActionDef& definition : Actions) {
        TnvAction& action = AddAction(new TnvAction(this), definition.Name, definition.Caption);
        action.Category = definition.Category.toString();
        action.setVisible(definition.IsVisible);
    }
    // This action is of another class, with an authorization of its own, and so can't come from
    // the table.
    auto* review = new TnvAuthorizedAction(this);
    AddAction(review, u"actFormSetupScanDatasets", u"Pregled SQL poizvedb...");
    review->Category = u"FormSetup"_s;
    review->setToolTip(u"vseh datasetov s forme"_s);
    review->SetAuthorization(u"SIFPROGRAMFINDDS"_s);

    review->setShortcut(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Q));
    Action(u"actClose").setShortcut(QKeyCombination(Qt::ControlModifier, Qt::Key_F4));
    Action(u"actHelp").setShortcut(Qt::Key_F1);
}

// Creates a menu that belongs to the form and fills it in the order of the list. Each name must
// already be an action, and an entry of "-" adds a plain separator that can't be found by name.
// With a parent, the menu also becomes a submenu at the parent's present end.
QMenu& TFormCommands::AddMenu(QStringView name, QMenu* parent, std::initializer_list<QStringView> items)
{
    auto* menu = new QMenu(&FForm);
    menu->setObjectName(name.toString());
    if (parent)
        parent->addMenu(menu);
    for (const QStringView item : items) {
        if (item == Line)
            menu->addSeparator();
        else
            menu->addAction(&Action(item));
    }
    // Permissions and parameters may change between two openings, so the items are updated each
    // time just before the menu appears. Plain separators and the entries of submenus aren't
    // TnvAction and are passed over.
    connect(menu, &QMenu::aboutToShow, this, GuardedSlot([menu] {
        for (QAction* item : menu->actions()) {
            if (auto* action = qobject_cast<TnvAction*>(item))
                action->Update();
        }
    }));
    FMenus << menu;
    return *menu;
}

void TFormCommands::CreateMenus()
{
    AddMenu(u"pmPopupMenu", nullptr, {});
    AddMenu(u"pmHelp", nullptr, {u"actHelp", u"btnWhatsThis"});
    AddMenu(u"pmSystemMenu", nullptr, {u"btnRestore", u"btnMinimize", u"btnMaximize", Line, u"btnClose"});
    AddMenu(u"pmIcon", nullptr,
        {u"mnuReturnValue_Orign", u"mnuReturnValue", u"mnuReturnValue_N1", u"mnuReturnValueClose",
            u"mnuReturnValue_N2"});

    // Created empty so that the two submenus can be attached first. The authorization item is
    // added after them and therefore stands last.
    QMenu& templates = AddMenu(u"pmTemplates", nullptr, {});
    AddMenu(u"miFormSetupNast", &templates,
        {u"actFormSetupShowHideObjectNames", Line, u"actFormSetupFormCordDel", u"actFormSetupFormGridDel",
            u"actFormSetupFormCopySaved", u"actScaleBy", Line, u"actFormSetupFormDefault_RestoreOnOpen",
            u"actFormSetupFormDefault_SaveOnClose", Line, u"actFormSetupDesignForm", Line, u"actFormSetupSQLProfiler",
            u"actFormSetupScanDatasets"})
        .setTitle(u"Nastavitev obrazca"_s);
    AddMenu(u"miFormSetupTemplate", &templates,
        {u"actFormSetupTemplateSave", u"actFormSetupTemplateEdit", u"actFormSetupTemplateLoadDisk",
            u"actFormSetupTemplateLoadHttp"})
        .setTitle(u"Predloge obrazca"_s);
    templates.addAction(&Action(u"actFormSetupAuthorization"));
}

void TFormCommands::CreateHelpItems()
{
    for (const THelpItem& item : HelpItems) {
        TnvAction& action = AddAction(new TnvAction(this), item.Name, item.Caption);
        // The key is a view of a literal in the static table, so it stays valid for as long as the
        // action can run.
        action.OnExecute = [this, key = item.PageKey] {
            // The site may be written with a closing slash, which the page's own would double.
            QString site = GetHelpBaseURL();
            // A loop, because more than one slash may stand at the end; an address that ends in
            // two loses both. An empty address ends the loop at once.
            while (site.endsWith(u'/'))
                site.chop(1);
            FForm.nvOpenHelpWeb(site + u"/default.aspx?ID="_s + key.toString());
        };
        Menu(u"pmHelp").addAction(&action);
    }
}

// Gives a handler to the commands that work alike for every form. The others keep what their
// creation gave them until someone else sets an OnExecute.
void TFormCommands::BindActions()
{
    // A form inside another form closes the outermost one with it. A form that has no parent form
    // closes itself.
    Action(u"actClose").OnExecute = [this] {
        TForm* outermost = FindParentForm(&FForm);
        (outermost ? outermost : &FForm)->Close();
    };
    Action(u"btnWhatsThis").OnExecute = QWhatsThis::enterWhatsThisMode;
    Action(u"actFormSetupAuthorization").OnExecute = [this] { SetUpAuthorization(); };
    Action(u"actFormSetupFormCopySaved").OnExecute = [this] { CopySettings(); };
    Action(u"actFormSetupScanDatasets").OnExecute = [this] { ReviewDatasets(); };
    Action(u"actFormSetupSQLProfiler").OnExecute = [this] { ShowSqlProfiler(); };
    TnvAction& origin = Action(u"mnuReturnValue_Orign");
    // The handler takes the action by reference because the link to the origin hangs on the item
    // itself. The reference can't outlive its target, as the handler is stored in that same
    // action.
    origin.OnExecute = [this, &origin] { GoToOrigin(origin); };
}

void TFormCommands::BindUpdates()
{
    // Ties an action's enabled and visible states to one condition, which is evaluated anew at
    // every update. From the first update on, the result replaces the visibility given in the
    // table.
    const auto offerWhen = [this](QStringView name, std::function<bool()> condition) {
        TnvAction& action = Action(name);
        action.OnUpdate = [&action, condition = std::move(condition)] {
            const bool isOffered = condition();
            action.setEnabled(isOffered);
            action.setVisible(isOffered);
        };
    };
    offerWhen(u"actFormSetupShowHideObjectNames",
        [] { return SilentCheck().IsSQLInterActive(TnvAuthPermission::atpSelect); });
    // The permission is checked first, and without it the parameters aren't consulted. The item is
    // offered only when both conditions hold.
    offerWhen(u"actFormSetupFormCopySaved", [this] {
        return SilentCheck().Check(u"SIFFORMCOPY"_s, TnvAuthPermission::atpDelete) && FForm.Params().LoadCoordinates();
    });
    offerWhen(u"actFormSetupAuthorization", [this] { return FForm.Params().LoadCoordinates(); });
}

bool TFormCommands::ExecuteShortcut(const QKeyEvent& key) const
{
    const QKeySequence pressed(key.keyCombination());
    // Many actions have no shortcut, which compares equal to an empty key sequence. The isEmpty
    // test below keeps such a key from running the first of them. If two actions share a shortcut,
    // only the one created first is tried.
    const auto action = std::ranges::find(FActions, pressed, &QAction::shortcut);
    return !pressed.isEmpty() && action != FActions.end() && (*action)->Execute();
}

void TFormCommands::SetUpAuthorization()
{
    // Works on a separate set of parameters filled from the form's, so that making it visible
    // doesn't touch the form's own.
    const TScopedComponent<TnvDataExchgParamDB> params(&FForm);
    params->Assign(FForm.Params());
    params->SetVisible(true);
    FormsHost()->SetUpAuthorization(FForm, *params);
}

void TFormCommands::CopySettings()
{
    // Starts from fresh parameters, unlike SetUpAuthorization, and names the form only as the
    // owner.
    const TScopedComponent<TnvDataExchgParamDB> params(&FForm);
    params->SetOwnerSet(&FForm);
    params->Kind().SetValue(0);
    FormsHost()->CopySettings(*params, nullptr);
}

void TFormCommands::ReviewDatasets()
{
    // Holding the host keeps it alive while its exchange is used by reference. The link and the
    // flag are set on the host's own exchange, not on a copy.
    const std::shared_ptr<InvFormsHost> host = FormsHost();
    TnvDataExchgFunc& exchange = host->Exchg();
    exchange.Data().SetLinkComp(&FForm);
    exchange.Params().SetSingleton(false);
    host->ReviewDatasets(exchange.Params(), exchange.Data());
}

void TFormCommands::ShowSqlProfiler()
{
    // The dock is created on first use and reused afterwards. The guarded pointer turns null if
    // the widget is deleted elsewhere, and the next call then builds a new one.
    if (!FLogDock) {
        FLogDock = new QWidget(&FForm);
        FLogDock->setObjectName(u"LogDock"_s);
        FLogDock->setWindowTitle(u"SQL profiler"_s);
        // The form changes its own cursor over the border, and a child without a cursor would show
        // that one.
        FLogDock->setCursor(Qt::ArrowCursor);
        (new QVBoxLayout(FLogDock))->setContentsMargins({});
        // The dock goes to the end of the form's column, below the main panel.
        FForm.layout()->addWidget(FLogDock);
    }
    FormsHost()->ShowSqlProfiler(*FLogDock);
}

// The link stored on the menu item takes precedence. If there is none, or it isn't a form, the
// form that holds the return control is used. A form that belongs to no list does nothing here.
void TFormCommands::GoToOrigin(const TnvAction& item)
{
    QObject* origin = TnvValue::GetLink(&item);
    if (!qobject_cast<TForm*>(origin))
        origin = FindParentForm(FForm.Params().ReturnControl());
    if (TFactoriesComponentList* list = FForm.FormsList())
        list->Activate(qobject_cast<TMainModalForm*>(origin), true);
}

} // namespace korvale
