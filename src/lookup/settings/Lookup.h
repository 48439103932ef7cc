#pragma once

// Where a lookup combo box takes its rows from: a registered data source, one of its own definitions, or one given in
// code. It owns the data provider and the result grid.

#include "dataaccess/provider/DataProvider.h"
#include "lookup/settings/CustomDataSourceDefs.h"

namespace korvale {

class TVoCustomLookupComboBox;
class TVoGrid;
class TVoLookupComboBoxProperties;

enum class TVoLookupEditButton { ebUnknown, ebDropDown, ebCustom };

class TnvVoLookup {
public:
    explicit TnvVoLookup(TVoLookupComboBoxProperties& owner);
    ~TnvVoLookup();
    Q_DISABLE_COPY_MOVE(TnvVoLookup)

    void Assign(const TnvVoLookup& source);

    /// A registered name, "Custom", or "Unassigned" for no lookup at all. A name that is not registered is reported
    /// by the first lookup.
    const TVoDataSourceName& DataSource() const { return FDataSource; }
    void SetDataSource(const TVoDataSourceName& name);

    /// The name of the definition in use. One without a definition raises EVoError.
    const TVoDataSourceName& CustomDataSource() const { return FCustomDataSource; }
    void SetCustomDataSource(const TVoDataSourceName& name);

    const TVoDataSourceInfo& CustomDataSourceInfo() const { return FCustomDataSourceInfo; }
    void SetCustomDataSource(const TVoDataSourceInfo& dataSource);
    /// Replaces the search fields of the data source that was given in code.
    void UpdateCustomDataSourceInplace(const QString& searchFields);

    TVoCustomDataSourceDefs& CustomDataSourceDefs() { return FCustomDataSourceDefs; }
    void SetCustomDataSourceDefs(const TVoCustomDataSourceDefs& defs) { FCustomDataSourceDefs.Assign(defs); }

    /// Null for a name that is not registered.
    const TVoDataSourceInfo* GetActiveDataSource() const;
    /// False for such a name, and for "Unassigned".
    bool MakeCurrentDataSourceCopy(TVoDataSourceInfo& dataSource) const;
    /// The name of the active data source.
    TVoDataSourceName DataSourceOrigin() const;
    bool IsUnassigned() const;
    bool HasDisplayValue() const;

    /// Whether a text that matches no row may become the value. It depends on whether a field is being edited.
    bool IsFreeEntry() const;

    /// Builds columns and buttons unless that has been done. False without an active data source.
    bool EnsureInitialized();
    /// Builds them anew; null leaves none.
    void InitializeForDataSourceInfo(const TVoDataSourceInfo* dataSource);
    TVoLookupEditButton GetButtonTypeByIndex(int index) const;

    TVoDataProvider& DataProvider() { return FDataProvider; }

    /// Null once the parent of a detached grid has freed it.
    TVoGrid* Grid() const { return FGrid; }
    /// The grid calls this as it is destroyed.
    void DetachFromGrid();

    /// The combo box that is being served: for a column, the editor opened last. Null while there is none.
    TVoCustomLookupComboBox* Editor() const { return FEditor; }
    void SetEditor(TVoCustomLookupComboBox* editor);

    TVoMatchMode MatchMode = TVoMatchMode::mmBeginning;
    /// Marks the typed text in the cells; with mmAnywhere only.
    bool MatchHighlight = false;
    /// The pause in typing, in milliseconds, that starts a lookup.
    quint16 TypingTimeout = 250;

private:
    bool IsCustom() const;
    void ConnectProvider();
    void CloseProvider();
    void ApplyDataSource();
    void RebuildButtons(const TVoDataSourceInfo* dataSource);
    void DefinitionsChanged();

    TVoLookupComboBoxProperties& FProperties;
    TVoCustomLookupComboBox* FEditor = nullptr;
    TVoDataSourceName FDataSource;
    TVoDataSourceName FCustomDataSource;
    TVoDataSourceInfo FCustomDataSourceInfo;
    TVoCustomDataSourceDefs FCustomDataSourceDefs;
    TVoFreeEntryModes FFreeEntryModes;
    bool FIsInitialized = false;
    TVoDataProvider FDataProvider;
    TVoGrid* FGrid = nullptr;
};

} // namespace korvale
