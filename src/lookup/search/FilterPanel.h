#pragma once

// The search form's filter strip, onto which cells are dropped, and its panels: a condition on one column each.

#include "controls/containers/GroupBox.h"
#include "controls/editors/LabeledEditors.h"
#include "lookup/search/SearchStatement.h"

class QVBoxLayout;

namespace korvale {

class TnvcxButton;
class TnvcxGridDBTableView;

class TFilterPanel : public TGuarded<QWidget> {
    Q_OBJECT

public:
    /// The number goes into the names of its controls.
    TFilterPanel(QWidget* parent, int number, TSearchField field, const QString& caption, const QVariant& value);

    const QString& FieldName() const { return FField.Name; }

    /// What the editors say. Where a number is needed, any other text is replaced by 0.
    TFieldFilter Filter();

    std::function<void()> OnChange;
    std::function<void()> OnClose;

private:
    TTextEdit* CreateEditor(const QString& nameEnd, int left);
    QVariant ValueOf(TTextEdit& editor) const;
    TSearchCriterion Criterion() const;
    void ArrangeForCriterion();

    TSearchField FField;
    TnvcxLabeledComboBox* FCriteria;
    TTextEdit* FLowerEditor;
    TTextEdit* FUpperEditor;
    TnvcxButton* FCloseButton;
};

class TFilterStrip : public TnvcxGroupBox {
    Q_OBJECT

public:
    /// Takes cells of that view only.
    TFilterStrip(TnvcxGridDBTableView& view, QWidget* parent);

    /// These may raise; a panel whose removal did stays.
    std::function<void(const TFieldFilter& filter)> OnFilterChange;
    std::function<void(const QString& fieldName)> OnFilterRemove;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void AddPanelForFocusedCell();
    void RemovePanel(TFilterPanel& panel);
    void FitHeight();

    TnvcxGridDBTableView& FView;
    QVBoxLayout* FRows;
    QList<TFilterPanel*> FPanels;
    int FPanelCount = 0;
};

} // namespace korvale
