/*
 * Holds the named data source definitions of a lookup and reports changes to them. The collection
 * owns the definitions, and each of these keeps its settings in one TVoDataSourceInfo. Setters
 * write there and call Changed, which passes through the collection to OnChanged. A column object
 * is only a reference to its definition and an index, made anew on request.
 */
#include "lookup/settings/CustomDataSourceDefs.h"

#include "dataaccess/Errors.h"
#include "dataaccess/Helpers.h"
#include "platform/Format.h"
#include "platform/Literals.h"
#include "platform/Text.h"

namespace korvale {

namespace {

void CheckIndex(int index, int count)
{
    if (index < 0 || index >= count)
        throw EListError(Format(u"List index out of bounds (%d)", index));
}

} // namespace

TVoCustomDataSourceColumnDef::TVoCustomDataSourceColumnDef(TVoCustomDataSourceDef& definition, int index)
    : FDefinition(definition)
    , FIndex(index)
{
}

TVoDataSourceColumns& TVoCustomDataSourceColumnDef::Columns() const
{
    // Storage grows on demand, for reading too: index 2 makes sure of three columns. A column that
    // Add has merely counted can therefore be read at once.
    FDefinition.FInfo.Columns.EnsureColumns(FIndex + 1);
    return FDefinition.FInfo.Columns;
}

// The setter comes as a member pointer, so the text properties share one check and one
// notification. A text that is refused raises before the setter runs.
void TVoCustomDataSourceColumnDef::SetText(
    void (TVoDataSourceColumns::*setter)(int, const QString&), const QString& text)
{
    (Columns().*setter)(FIndex, CopySingleLineString(text));
    FDefinition.Changed();
}

void TVoCustomDataSourceColumnDef::SetWidth(int width)
{
    Columns().SetWidth(FIndex, width);
    FDefinition.Changed();
}

QString TVoCustomDataSourceColumnDef::GetDisplayName() const
{
    // The display name comes first, then the field name, and the placeholder only if both are
    // empty.
    const QString name = DisplayName().isEmpty() ? FieldName() : DisplayName();
    return name.isEmpty() ? u"(Untitled column)"_s : name;
}

int TVoCustomDataSourceColumnDefs::Count() const
{
    return FDefinition.FColumnCount;
}

TVoCustomDataSourceColumnDef TVoCustomDataSourceColumnDefs::Add()
{
    // The old count is the new column's index. OnChanged is not called until one of the column's
    // properties is set.
    return {FDefinition, FDefinition.FColumnCount++};
}

TVoCustomDataSourceColumnDef TVoCustomDataSourceColumnDefs::Items(int index) const
{
    CheckIndex(index, Count());
    return {FDefinition, index};
}

void TVoCustomDataSourceDef::Assign(const TVoCustomDataSourceDef& source)
{
    // The name goes first because it raises if another definition here has it, and then nothing
    // has been copied yet.
    SetName(source.Name());
    CopySettings(source.FInfo);
    FColumnCount = source.FColumnCount;
    Changed();
}

void TVoCustomDataSourceDef::CopySettings(const TVoDataSourceInfo& source)
{
    // Everything is copied and the three exceptions are put back, so a setting added to
    // TVoDataSourceInfo is copied without a change here.
    TVoDataSourceInfo info = source;
    info.SQLFieldMappings = FInfo.SQLFieldMappings;
    info.BeforeGridCellPaint = FInfo.BeforeGridCellPaint;
    info.OnSQLFieldMapping = FInfo.OnSQLFieldMapping;
    FInfo = info;
}

void TVoCustomDataSourceDef::SetName(const TVoDataSourceName& name)
{
    // Finding itself is allowed, so a definition can change the case of its own name, such as
    // "Orders" to "orders".
    if (const TVoCustomDataSourceDef* namesake = FCollection.Find(name); namesake && namesake != this)
        throw EVoError(Format(u"Vir podatkov s tem imenom že obstaja: '%s'.", name));
    SetText(FInfo.Name, name);
}

QString TVoCustomDataSourceDef::GetDisplayName() const
{
    return Name().isEmpty() ? u"(Unnamed data source)"_s : Name();
}

void TVoCustomDataSourceDef::SetText(QString& setting, const QString& text)
{
    Set(setting, CopySingleLineString(text));
}

void TVoCustomDataSourceDef::SetList(QString& setting, QString list)
{
    // "acKey;acName" is stored as "acKey|acName". The list is a parameter by value, so the
    // caller's text stays unchanged.
    SetText(setting, list.replace(u';', u'|'));
}

void TVoCustomDataSourceDef::Changed()
{
    FCollection.Changed();
}

void TVoCustomDataSourceDefs::Assign(const TVoCustomDataSourceDefs& source)
{
    // Clearing the list would otherwise destroy the very definitions to be copied.
    if (&source == this)
        return;
    FItems.clear();
    // Unlike one definition's Assign, a copy of them all keeps the field mappings and the events: without its
    // mappings a copied lookup would query names that its statement does not know.
    for (const auto& item : source.FItems) {
        TVoCustomDataSourceDef& copy = *FItems.emplace_back(std::make_unique<TVoCustomDataSourceDef>(*this));
        // The fields are set directly, not through the setters, so OnChanged is called once for
        // the whole list and not for each definition.
        copy.FInfo = item->FInfo;
        copy.FColumnCount = item->FColumnCount;
    }
    Changed();
}

TVoCustomDataSourceDef& TVoCustomDataSourceDefs::Add()
{
    const auto nameOf = [](int number) { return u"DataSource%1"_s.arg(number); };
    int number = 1;
    // With DataSource1 and DataSource3 in the list, the new one becomes DataSource2.
    while (Find(nameOf(number)))
        ++number;
    TVoCustomDataSourceDef& added = *FItems.emplace_back(std::make_unique<TVoCustomDataSourceDef>(*this));
    // SetName also reports the addition, so no further call of Changed is needed.
    added.SetName(nameOf(number));
    return added;
}

TVoCustomDataSourceDef& TVoCustomDataSourceDefs::Items(int index) const
{
    CheckIndex(index, Count());
    // Definitions live on the heap, so a reference outlasts later additions. It ends with Delete
    // or with an Assign to the collection.
    return *FItems[size_t(index)];
}

void TVoCustomDataSourceDefs::Delete(int index)
{
    CheckIndex(index, Count());
    FItems.erase(FItems.begin() + index);
    Changed();
}

TVoCustomDataSourceDef* TVoCustomDataSourceDefs::Find(const TVoDataSourceName& name) const
{
    const auto found = std::ranges::find_if(FItems, [&](const auto& item) { return SameText(item->Name(), name); });
    return found == FItems.end() ? nullptr : found->get();
}

TVoCustomDataSourceDef& TVoCustomDataSourceDefs::ByName(const TVoDataSourceName& name) const
{
    if (TVoCustomDataSourceDef* definition = Find(name))
        return *definition;
    throw EVoError(Format(u"Vir podatkov '%s' ni definiran v seznamu virov.", name));
}

void TVoCustomDataSourceDefs::Changed() const
{
    if (OnChanged)
        OnChanged();
}

} // namespace korvale
