/*
 * Assembles the main window of the sales program in one of three arrangements and opens its first
 * forms. The order matters: the old window goes first, then the user's rights are prepared, then
 * the window, the factory and the menus are made, and the forms come last, when their workspace is
 * set. The form manager and the form list are shared by the whole program, so the menu commands
 * act on the forms that are open at the time.
 */
#include "gallery/business/BusinessWindow.h"

#include "authorization/AuthorizationCheck.h"
#include "controls/base/MainForm.h"
#include "forms/factory/AllFactories.h"
#include "forms/organiser/MDIMainForm.h"
#include "forms/organiser/PageControlForms.h"
#include "forms/organiser/ScrollBox.h"

#include <QGridLayout>
#include <QMenuBar>

namespace korvale::gallery {

namespace {

constexpr int UserBor = 2;

TFactoriesComponentList& Organiser()
{
    return AllFactories().FormsListAll();
}

void AddItem(QMenu& menu, const QString& caption, const std::function<void()>& command, const QKeySequence& keys = {})
{
    QAction* item = menu.addAction(caption);
    item->setShortcut(keys);
    QObject::connect(item, &QAction::triggered, &menu, GuardedSlot(command));
}

void AddProgramMenu(QMenuBar& bar, TSalesFactory& factory)
{
    QMenu& menu = *bar.addMenu(u"&Program"_s);
    AddItem(menu, u"&Računi"_s, [&factory] { factory.OpenInvoice({}); });
    AddItem(menu, u"&Subjekti"_s, [&factory] { factory.OpenPartners(); });
    AddItem(menu, u"&Plače"_s, [&factory] { factory.OpenPayroll(); });
}

// The forms have to be on the desktop before they are arranged there.
void Tile(TScrollBox* desktop)
{
    AllFactories().ChangeParent4AllForms(desktop);
    AllFactories().FormsManager().All2View();
}

/// The tabs cover the desktop while there are any. Returns the workspace that the arrangement starts in.
QWidget* AddWorkspaces(TForm& window, QMenu& menu, TArrangement arrangement)
{
    auto* desktop = new TScrollBox;
    desktop->setBackgroundRole(QPalette::Mid);
    auto* tabs = new TnvcxPageControlForms;
    tabs->setAutoFillBackground(true);
    // Desktop and tabs share one cell. The tabs are added second and so lie above, and their
    // filled background keeps the desktop from showing through.
    auto* cell = new QGridLayout(&window);
    cell->setContentsMargins({});
    cell->addWidget(desktop, 0, 0);
    cell->addWidget(tabs, 0, 0);

    AddItem(menu, u"V &zavihkih"_s, [tabs] { AllFactories().ChangeParent4AllForms(tabs); });
    AddItem(menu, u"&Razporedi"_s, [desktop] { Tile(desktop); });
    AddItem(menu, u"Na&mizje"_s, [] { Organiser().ShowHideDesktop(false); });
    return arrangement == TArrangement::Tabs ? static_cast<QWidget*>(tabs) : desktop;
}

void AddWindowItems(QMenu& menu)
{
    // The lambdas below keep a reference to this manager, which belongs to AllFactories() and not
    // to the window.
    TFormsManagerSupport& manager = AllFactories().FormsManager();
    manager.FormsType = TFormsType::ftMDI;
    AddItem(
        menu, u"&Naslednje okno"_s, [&manager] { manager.SelectNextForm(false); },
        QKeyCombination(Qt::ControlModifier, Qt::Key_F6));
    AddItem(menu, u"P&omanjšaj vsa"_s, [&manager] { manager.MinimizeAll(); });
    AddItem(menu, u"Po&večaj vsa"_s, [&manager] { manager.MaximizeAll(); });
    AddItem(menu, u"Zapri vs&a"_s, [] { Organiser().CloseAll(); });
}

} // namespace

TSalesFactory& OpenBusinessWindow(TArrangement arrangement)
{
    delete MainForm();
    // Comes before any form is opened, because each factory call carries an authorization key to
    // check against this user's rights.
    GetAuthorizationCheck(TnvAuthResponse::atrSilent).Prepare(UserBor);

    TForm* window = arrangement == TArrangement::MDI ? new TMDIMainForm : new TForm;
    SetOwner(window, qApp);
    SetMainForm(window);
    window->setWindowFlags(Qt::Window);
    window->setWindowTitle(u"Prodaja - Bor Kranjc"_s);
    window->resize(1000, 640);
    // A form may refuse to close. If one is still there after CloseAll(), the window stays open
    // too, otherwise it is freed.
    window->OnClose = [](TCloseAction& action) {
        Organiser().CloseAll();
        action = Organiser().LastActiveForm() ? TCloseAction::caNone : TCloseAction::caFree;
    };

    auto* factory = new TSalesFactory(window);
    auto* bar = new QMenuBar;
    AddProgramMenu(*bar, *factory);
    QMenu& windowMenu = *bar->addMenu(u"&Okna"_s);
    // Must precede the first OpenInvoice() below, so that the forms open inside the workspace. The
    // MDI window brings its own.
    if (arrangement != TArrangement::MDI)
        AllFactories().ChangeParent4AllForms(AddWorkspaces(*window, windowMenu, arrangement));
    AddWindowItems(windowMenu);
    // A plain TForm has a layout only because AddWorkspaces() gave it one.
    window->layout()->setMenuBar(bar);
    window->show();

    factory->OpenInvoice(u"24-102"_s);
    factory->OpenPartners();
    // Opened last, so this invoice is the active form afterwards, which the business page relies
    // on when it returns a customer.
    factory->OpenInvoice(u"24-101"_s);
    // Arranging works on forms that exist, so it waits until all three are open.
    if (arrangement == TArrangement::Tiles)
        AllFactories().FormsManager().All2View();
    return *factory;
}

} // namespace korvale::gallery
