#pragma once

// What all lookup combo boxes share. It is made at first use, freed with the application object, and is for the
// user-interface thread only.

#include "lookup/settings/LookupProperties.h"

namespace korvale {

class TVoControlMenu;

/// The code of a digit or a capital letter, with these added.
using TShortCut = quint16;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;

using TVoGlobalShortCutEvent = std::function<void(TVoCustomLookupComboBox& lookupControl, TShortCut shortCut)>;

enum class TVoGlobalEventHandler { gehPropertiesOnButtonClick, gehPropertiesOnLookupEdit, gehOnGlobalShortCut };

/// Whether a global handler runs after a control's own, or in its place.
enum class TVoGlobalEventHandlerMode { ghmChain, ghmOverride };

template <typename TEvent>
struct TEventHandler {
    TEvent Handler;
    TVoGlobalEventHandlerMode Mode = TVoGlobalEventHandlerMode::ghmChain;

    bool Assigned() const { return static_cast<bool>(Handler); }

    /// Runs a control's handler and this one, as the mode says. False if there was neither.
    template <typename... TArguments>
    bool RunWith(TEvent own, TArguments&... arguments) const
    {
        const TEvent global = Handler;
        if (own && !(global && Mode == TVoGlobalEventHandlerMode::ghmOverride))
            own(arguments...);
        if (global)
            global(arguments...);
        return own || global;
    }
};

/// The handlers that a host installs for all lookup combo boxes at once.
class TVoGlobalEventHandlerRegistry {
public:
    void RegisterHandler_PropertiesOnButtonClick(TVoButtonClickEvent handler, TVoGlobalEventHandlerMode mode);
    void RegisterHandler_PropertiesOnLookupEdit(TVoLookupEditEvent handler, TVoGlobalEventHandlerMode mode);
    void RegisterHandler_PropertiesOnGlobalShortCut(TVoGlobalShortCutEvent handler);
    void UnregisterHandler(TVoGlobalEventHandler handler);

    const TEventHandler<TVoButtonClickEvent>& ButtonClick() const { return FButtonClick; }
    const TEventHandler<TVoLookupEditEvent>& LookupEdit() const { return FLookupEdit; }
    const TEventHandler<TVoGlobalShortCutEvent>& GlobalShortCut() const { return FGlobalShortCut; }

private:
    TEventHandler<TVoButtonClickEvent> FButtonClick;
    TEventHandler<TVoLookupEditEvent> FLookupEdit;
    TEventHandler<TVoGlobalShortCutEvent> FGlobalShortCut;
};

class TVoGlobalLookupComboBoxList {
public:
    void RegisterControl(TVoCustomLookupComboBox& control);
    void UnregisterControl(TVoCustomLookupComboBox& control);
    void BroadcastShiftStateChange(Qt::KeyboardModifiers state) const;

private:
    QList<TVoCustomLookupComboBox*> FList;
};

TVoGlobalEventHandlerRegistry& GlobalEventHandlerRegistry();
TVoGlobalLookupComboBoxList& GlobalLookupComboBoxList();
TVoControlMenu& LookupControlMenu();

/// The pool of every lookup in an SQL data source. Null until the host sets one.
TVoConnectionPool* LookupConnectionPool();
void SetLookupConnectionPool(std::unique_ptr<TVoConnectionPool> pool);

/// The combo box whose double click is being handled, to which a form opened by that click returns its choice.
QPointer<TVoCustomLookupComboBox>& CurrentDblClickLookupComboBox();

} // namespace korvale
