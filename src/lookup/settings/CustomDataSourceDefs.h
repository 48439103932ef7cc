#pragma once

// The data sources that a lookup defines for itself, each under a name of its own.
// A text with a carriage return raises EVoError, and ";" may stand for "|" in the lists of fields.

#include "dataaccess/source/DataSourceInfo.h"

namespace korvale {

class TVoCustomDataSourceDef;
class TVoCustomDataSourceDefs;

/// One column of a definition. It holds nothing itself, and is valid as long as the definition.
class TVoCustomDataSourceColumnDef {
public:
    TVoCustomDataSourceColumnDef(TVoCustomDataSourceDef& definition, int index);

    QString FieldName() const { return Columns().GetFieldName(FIndex); }
    void SetFieldName(const QString& name) { SetText(&TVoDataSourceColumns::SetFieldName, name); }
    QString DisplayName() const { return Columns().GetDisplayName(FIndex); }
    void SetDisplayName(const QString& name) { SetText(&TVoDataSourceColumns::SetDisplayName, name); }
    QString DisplayFormat() const { return Columns().GetDisplayFormat(FIndex); }
    void SetDisplayFormat(const QString& format) { SetText(&TVoDataSourceColumns::SetDisplayFormat, format); }
    QString NullValue() const { return Columns().GetNullValue(FIndex); }
    void SetNullValue(const QString& text) { SetText(&TVoDataSourceColumns::SetNullValue, text); }
    int Width() const { return Columns().GetWidth(FIndex); }
    void SetWidth(int width);

    /// What stands for the column in a list.
    QString GetDisplayName() const;

private:
    TVoDataSourceColumns& Columns() const;
    void SetText(void (TVoDataSourceColumns::*setter)(int, const QString&), const QString& text);

    TVoCustomDataSourceDef& FDefinition;
    int FIndex;
};

class TVoCustomDataSourceColumnDefs {
public:
    explicit TVoCustomDataSourceColumnDefs(TVoCustomDataSourceDef& definition)
        : FDefinition(definition)
    {
    }

    int Count() const;
    TVoCustomDataSourceColumnDef Add();
    /// Throws EListError for an index out of bounds.
    TVoCustomDataSourceColumnDef Items(int index) const;

private:
    TVoCustomDataSourceDef& FDefinition;
};

class TVoCustomDataSourceDef {
public:
    explicit TVoCustomDataSourceDef(TVoCustomDataSourceDefs& collection)
        : FCollection(collection)
    {
    }
    Q_DISABLE_COPY_MOVE(TVoCustomDataSourceDef)

    /// Copies all but the field mappings and the two events.
    void Assign(const TVoCustomDataSourceDef& source);

    /// Where the settings are read.
    const TVoDataSourceInfo& DataSourceInfo() const { return FInfo; }
    TVoDataSourceInfo ToDataSource() const { return FInfo; }

    const TVoDataSourceName& Name() const { return FInfo.Name; }
    /// The name of another definition raises EVoError.
    void SetName(const TVoDataSourceName& name);
    /// What stands for the definition in a list.
    QString GetDisplayName() const;

    void SetSearchFields(const QString& fields) { SetList(FInfo.SearchFields, fields); }
    void SetKeyFields(const QString& fields) { SetList(FInfo.KeyFields, fields); }
    void SetSQLFieldMappings(const QString& mappings) { SetList(FInfo.SQLFieldMappings, mappings); }
    void SetResultField(const QString& field) { SetText(FInfo.ResultField, field); }
    void SetDisplayValue(const QString& text) { SetText(FInfo.DisplayValue, text); }
    void SetSQL(const QString& sql) { SetText(FInfo.SQL, sql); }
    void SetDataSet(TDataSet* dataSet) { Set(FInfo.DataSet, QPointer(dataSet)); }
    void SetSource(TVoDataSource source) { Set(FInfo.Source, source); }
    void SetHiddenButtons(TVoLookupButtons buttons) { Set(FInfo.HiddenButtons, buttons); }
    void SetFreeEntryModes(TVoFreeEntryModes modes) { Set(FInfo.FreeEntryModes, modes); }
    void SetOnBeforeGridCellPaint(const TVoBeforeGridCellPaintEvent& event) { Set(FInfo.BeforeGridCellPaint, event); }
    void SetOnSQLFieldMapping(const TVoSQLFieldMappingEvent& event) { Set(FInfo.OnSQLFieldMapping, event); }

    TVoCustomDataSourceColumnDefs Columns() { return TVoCustomDataSourceColumnDefs(*this); }

private:
    friend class TVoCustomDataSourceColumnDef;
    friend class TVoCustomDataSourceColumnDefs;
    friend class TVoCustomDataSourceDefs;

    template <typename T>
    void Set(T& setting, const T& value)
    {
        setting = value;
        Changed();
    }
    void SetText(QString& setting, const QString& text);
    void SetList(QString& setting, QString list);
    void CopySettings(const TVoDataSourceInfo& source);
    void Changed();

    TVoCustomDataSourceDefs& FCollection;
    TVoDataSourceInfo FInfo;
    int FColumnCount = 0;
};

class TVoCustomDataSourceDefs {
public:
    TVoCustomDataSourceDefs() = default;
    Q_DISABLE_COPY_MOVE(TVoCustomDataSourceDefs)

    /// Copies every definition whole.
    void Assign(const TVoCustomDataSourceDefs& source);

    int Count() const { return static_cast<int>(FItems.size()); }
    /// Named "DataSource" and the first free number.
    TVoCustomDataSourceDef& Add();

    // These two throw EListError for an index out of bounds.
    TVoCustomDataSourceDef& Items(int index) const;
    void Delete(int index);

    /// Without regard to case; null when there is none.
    TVoCustomDataSourceDef* Find(const TVoDataSourceName& name) const;
    /// Raises EVoError instead.
    TVoCustomDataSourceDef& ByName(const TVoDataSourceName& name) const;

    /// A definition was added, changed or deleted.
    std::function<void()> OnChanged;

private:
    friend class TVoCustomDataSourceDef;

    void Changed() const;

    std::vector<std::unique_ptr<TVoCustomDataSourceDef>> FItems;
};

} // namespace korvale
