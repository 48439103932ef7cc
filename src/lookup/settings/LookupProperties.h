#pragma once

// The settings of a lookup combo box, and what its buttons do. A column that edits with lookups holds one of these,
// and its editors share it: their grid's layout and their match mode are the column's.

#include "lookup/combo/EntryDecision.h"
#include "lookup/settings/Lookup.h"

namespace korvale {

// The tags of the buttons.
inline constexpr int ControlButtonTag = 42;
inline constexpr int DropDownButtonTag = 43;
inline constexpr int CustomButtonTag = 44;
inline constexpr int FetchStopButtonTag = 45;
/// A host's button with this tag stays when the data source changes; all others go.
inline constexpr int LastingButtonTag = 46;

using TVoButtonClickEvent = std::function<void(TCustomEdit& sender, int buttonIndex)>;
using TVoBeforeButtonClickEvent = std::function<void(TCustomEdit& sender, int buttonIndex, bool& allowDefault)>;
using TVoLookupEditEvent = std::function<void(TVoCustomLookupComboBox& sender, const TVoDataSourceInfo& dataSource)>;

class TVoLookupComboBoxProperties : public TDropDownEditProperties {
public:
    TVoLookupComboBoxProperties();

    TCustomEdit* CreateEditor(QWidget* parent) override;

    /// Of this class's own settings it copies the lookup, the popup's style, the alignment while editing,
    /// OnBeforeButtonClick and OnError.
    void Assign(const TEditProperties& source) override;
    int DropDownButtonIndex() const override;

    TnvVoLookup& Lookup() { return FLookup; }
    const TnvVoLookup& Lookup() const { return FLookup; }

    /// How many rows the popup shows at most.
    int DropDownRows() const { return FDropDownRows; }
    void SetDropDownRows(int rows) { FDropDownRows = std::max(0, rows); }

    /// Serves the control and the fetch-stop button; for any other, tells whether ButtonClick is to follow.
    bool BeforeButtonClick(TVoCustomLookupComboBox& sender, int buttonIndex);
    /// Without any handler, the custom button opens the filter dialog.
    void ButtonClick(TVoCustomLookupComboBox& sender, int buttonIndex);
    /// A double click asks the host to edit the list.
    void LookupEdit(TVoCustomLookupComboBox& sender);

    bool PopupSizeable = false;
    bool PopupSysPanelStyle = false; ///< The popup has a status panel even while it has rows.
    bool SelectAllOnMouseActivate = true;
    bool UnderscoreIsWildcard = false;
    /// Alignment holds only without the focus. A data source with a display value switches this off.
    TSetting<bool> UseLeftAlignmentOnEditing{this, true};

    /// That of the entry which is being stored.
    TVoSelectionMethod SelectionMethod = TVoSelectionMethod::dsmNone;
    /// The rows shown and the rows in all, when the row limit has stopped a fetch.
    int FetchStopRecord = -1;
    int FetchStopRecordAll = 0;

    TVoBeforeButtonClickEvent OnBeforeButtonClick;
    TVoErrorEvent OnError;
    TVoLookupEditEvent OnLookupEdit;
    TVoParamValueRequiredEvent OnParamValueRequired;

    /// What OnParamValueRequired gives for each parameter of `sql`, in their order; none without a handler. The
    /// dialogs that run the lookup's statement need the values that the lookup has.
    QList<std::pair<QString, QVariant>> ParamValues(const QString& sql) const;

private:
    void OpenFilterDialog(TVoCustomLookupComboBox& sender);

    int FDropDownRows = 8;
    TnvVoLookup FLookup{*this};
};

/// Makes the class known to CreateEditProperties. The first lookup does so too.
void RegisterLookupEditProperties();

} // namespace korvale
