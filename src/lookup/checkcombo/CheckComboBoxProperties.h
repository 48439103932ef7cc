#pragma once

// The settings of a check combo box: all its keys, and the items that its list shows of them at the moment.

#include "controls/combos/DropDownEdit.h"
#include "lookup/checkcombo/KeyText.h"

namespace korvale {

class TDataSet;
class TnvCheckComboBox;

struct TCheckComboBoxItem {
    QString Key;
    QString DisplayValue;
    bool Enabled = true;
};

class TnvCustomCheckComboBoxProperties : public TDropDownEditProperties {
public:
    TnvCustomCheckComboBoxProperties();

    TCustomEdit* CreateEditor(QWidget* parent) override;
    void Assign(const TEditProperties& source) override;
    QString DisplayText(const QVariant& value) const override;
    std::optional<QVariant> ParseText(const QString& text) const override;

    const QStringList& Keys() const { return FKeys; }
    const QList<TCheckComboBoxItem>& Items() const { return FItems; }
    void AddItem(const QString& key, const QString& displayValue, const QString& description = {});
    void ClearItems();

    /// An empty key cannot be written in a text, so an empty first one becomes a blank.
    void FixEmptyEntry();

    /// Opens the dataset and adds an item for each record. `displayFields` are separated by ";", their widths by ",".
    /// With more than MaxDataCount records it adds none, and has its combo box set up for large data.
    void LoadData(TDataSet& dataSet, const QString& keyField, const QString& displayFields, const QString& colWidths,
        const QString& descriptionField = {});

    /// Lists the keys that a typed text leaves; the empty text leaves all.
    void ApplyFilter(const QString& text);

    TKeySelection Selection(const QString& text) const { return {text, Delimiter, FKeys}; }
    QStringList CheckedKeys(const QString& text) const { return Selection(text).CheckedKeys(AutoCheckOnPattern); }

    /// The keys that a text checks, each with its description: "A-Apple, B".
    QString LongText(const QString& text) const;

    QString Delimiter = QStringLiteral(",");
    bool QuotedItems = false; ///< Every key is shown in quotes.
    bool AutoCheckOnPattern = false; ///< A typed pattern checks the keys that it matches.
    bool AlwaysFilter = false; ///< A typed beginning narrows the list, as a pattern does.
    bool BigDataCount = false; ///< The last load had too many records.
    int MaxDataCount = 3000;
    int DropDownRows = 8;

    /// For each item that a filter lists.
    std::function<void(TnvCustomCheckComboBoxProperties& sender, TCheckComboBoxItem& item)> OnItemCreated;

protected:
    /// Whether a list without items says so.
    virtual bool ShowsEmptyItem() const { return true; }

private:
    friend class TnvCheckComboBox;

    void ListItem(TCheckComboBoxItem item);

    QStringList FKeys;
    QStringList FDisplayValues;
    QStringList FDescriptions;
    QList<TCheckComboBoxItem> FItems;
    /// Null for a column's properties.
    TnvCheckComboBox* FOwner = nullptr;
};

class TnvDBCustomCheckComboBoxProperties : public TnvCustomCheckComboBoxProperties {
protected:
    bool ShowsEmptyItem() const override { return false; }
};

/// Makes both classes known to CreateEditProperties. The first check combo box does so too.
void RegisterCheckComboBoxProperties();

} // namespace korvale
