#pragma once

// Keeps a detail dataset in step with the current record of its master.

#include "dataset/DataLink.h"
#include "dataset/filter/RecordKey.h"

namespace korvale {

class TMasterLink final : public TDataLink {
public:
    explicit TMasterLink(TDataSet& detail);

    /// Takes the master's present values, when the detail opens.
    void Capture();
    /// Forgets the detail's fields, when it closes.
    void Release();
    /// Tells an open detail that its master has changed, if the linked values have.
    void Follow();
    /// Tells it in any case.
    void Relink();

    /// Whether the link filters the detail's rows, and whether the record that its fields show passes.
    bool Filters() const { return FKey.has_value(); }
    bool Accepts() const { return !FKey || (FValues && FKey->Matches()); }
    /// Gives the detail fields of a new record the master's values.
    void FillNewRecord() const;

protected:
    void ActiveChanged() override;
    void RecordChanged(TField* field) override;
    void CheckBrowseMode() override;

private:
    /// Nothing when there is no master record.
    std::optional<QVariantList> MasterValues() const;
    /// Empty unless each master field has its detail field.
    std::vector<TField*> DetailFields() const;

    TDataSet& FDetail;
    const TDataSet* FMaster = nullptr;
    std::optional<QVariantList> FValues;
    std::optional<TRecordKey> FKey;
};

} // namespace korvale
