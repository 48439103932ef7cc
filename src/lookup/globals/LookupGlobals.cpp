#include "lookup/globals/LookupGlobals.h"

#include "controls/base/Application.h"
#include "lookup/combo/LookupComboBox.h"
#include "lookup/globals/ControlMenu.h"
#include "lookup/globals/KeyboardHook.h"

namespace korvale {

namespace {

struct TLookupGlobals {
    TVoGlobalEventHandlerRegistry Registry;
    TVoGlobalLookupComboBoxList ComboBoxes;
    TVoKeyboardHook KeyboardHook;
    std::unique_ptr<TVoControlMenu> ControlMenu;
    std::unique_ptr<TVoConnectionPool> ConnectionPool;
    QPointer<TVoCustomLookupComboBox> DblClickComboBox;
};

// Not a static object: a menu must go before the application does, and connections before the driver.
TLookupGlobals* instance = nullptr;

TLookupGlobals& Globals()
{
    if (!instance) {
        EnsureApplication();
        instance = new TLookupGlobals;
        qAddPostRoutine([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

} // namespace

void TVoGlobalEventHandlerRegistry::RegisterHandler_PropertiesOnButtonClick(
    TVoButtonClickEvent handler, TVoGlobalEventHandlerMode mode)
{
    FButtonClick = {std::move(handler), mode};
}

void TVoGlobalEventHandlerRegistry::RegisterHandler_PropertiesOnLookupEdit(
    TVoLookupEditEvent handler, TVoGlobalEventHandlerMode mode)
{
    FLookupEdit = {std::move(handler), mode};
}

void TVoGlobalEventHandlerRegistry::RegisterHandler_PropertiesOnGlobalShortCut(TVoGlobalShortCutEvent handler)
{
    FGlobalShortCut = {std::move(handler), TVoGlobalEventHandlerMode::ghmOverride};
}

void TVoGlobalEventHandlerRegistry::UnregisterHandler(TVoGlobalEventHandler handler)
{
    switch (handler) {
    case TVoGlobalEventHandler::gehPropertiesOnButtonClick:
        FButtonClick = {};
        break;
    case TVoGlobalEventHandler::gehPropertiesOnLookupEdit:
        FLookupEdit = {};
        break;
    case TVoGlobalEventHandler::gehOnGlobalShortCut:
        FGlobalShortCut = {};
        break;
    }
}

void TVoGlobalLookupComboBoxList::RegisterControl(TVoCustomLookupComboBox& control)
{
    if (!FList.contains(&control))
        FList << &control;
}

void TVoGlobalLookupComboBoxList::UnregisterControl(TVoCustomLookupComboBox& control)
{
    FList.removeOne(&control);
}

void TVoGlobalLookupComboBoxList::BroadcastShiftStateChange(Qt::KeyboardModifiers state) const
{
    for (qsizetype index = 0; index < FList.size(); ++index)
        FList[index]->ShiftStateChanged(state);
}

TVoGlobalEventHandlerRegistry& GlobalEventHandlerRegistry()
{
    return Globals().Registry;
}

TVoGlobalLookupComboBoxList& GlobalLookupComboBoxList()
{
    return Globals().ComboBoxes;
}

TVoControlMenu& LookupControlMenu()
{
    std::unique_ptr<TVoControlMenu>& menu = Globals().ControlMenu;
    if (!menu)
        menu = std::make_unique<TVoControlMenu>();
    return *menu;
}

TVoConnectionPool* LookupConnectionPool()
{
    return Globals().ConnectionPool.get();
}

void SetLookupConnectionPool(std::unique_ptr<TVoConnectionPool> pool)
{
    Globals().ConnectionPool = std::move(pool);
}

QPointer<TVoCustomLookupComboBox>& CurrentDblClickLookupComboBox()
{
    return Globals().DblClickComboBox;
}

} // namespace korvale
