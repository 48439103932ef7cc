#pragma once

// What the two code-list combo boxes share: a list that comes from a lookup type, and a second button that opens the
// search form.

#include "lookup/codelists/CodeList.h"
#include "lookup/codelists/LookupListEdit.h"

namespace korvale {

class TCodeListProperties : public TLookupListProperties {
public:
    inline static constexpr int SearchButtonIndex = 1;

    void Assign(const TEditProperties& source) override;

    /// A type that has no code list changes nothing else.
    TnvLookupType LookupType() const { return FLookupType; }
    void SetLookupType(TnvLookupType type);

    /// The list is read into a dataset of these properties' own, not the one that the code list shares.
    bool LookupTypeIndividualSettings() const { return FIndividualSettings; }
    void SetLookupTypeIndividualSettings(bool individual);

    TnvcxLookupButtons VisibleButtons() const;
    void SetVisibleButtons(TnvcxLookupButtons buttons);

    /// Takes the list's settings from the code list, if there is one.
    void ApplyLookupType();

    /// Opens the list, or reads it again if the host says so, and gives it the code list's columns unless it has some.
    void CreateColumns();

    /// The same, but leaves a list alone that is open and has its columns.
    void EnsureColumns();

    /// Forgets the lookup type and the list.
    void Clear();

    TEditEvent OnDblClick;
    TEditEvent OnEllipsisButtonClick; ///< In place of the search form.

protected:
    TCodeListProperties();

    /// What differs between the editors; the list source is set by then.
    virtual void AdoptCodeList(const TnvCodeList& codeList) = 0;

    void SetFixedList(bool isFixed);

private:
    TDataSource* OwnSource(const TnvCodeList& codeList);
    void ApplyDisplayFormats(const TnvCodeList& codeList) const;

    TnvLookupType FLookupType = TnvLookupType::ltEmpty;
    bool FIndividualSettings = false;
    bool FCreatedFields = false;

    /// Shared with the properties that were assigned from these.
    std::shared_ptr<TDataSource> FOwnSource;
};

class TCodeListEdit : public TLookupListEdit {
    Q_OBJECT

public:
    TCodeListProperties& Properties() const { return static_cast<TCodeListProperties&>(TLookupListEdit::Properties()); }

    /// A column of the row that was highlighted when the list last closed; empty or 0 for what there is not.
    QString SelectedStrValue(int index) const { return FSelValues.value(index); }
    int SelectedIntValue(int index) const;

    void SetText(const QString& text) override;
    void CloseUp(TCloseUpReason reason) override;

    /// Takes the key that the search form has found as if it had been picked from the list.
    void TakeSearchResult(const QString& key);

protected:
    TCodeListEdit(std::shared_ptr<TCodeListProperties> properties, QWidget* parent);

    virtual void SearchButtonClick();

    void PrepareList() override { Properties().CreateColumns(); }
    void DoButtonClick(int index) override;
    void DblClick() override;

private:
    QStringList FSelValues;
};

} // namespace korvale
