#pragma once

// The base of the combo boxes: a drop-down editor whose popup is a list of items, each with a text and a value.

#include "controls/combos/DropDownEdit.h"

class QListWidget;

namespace korvale {

/// Any text; a typed text that has to name an item; no typing, only picking.
enum class TDropDownListStyle { lsEditList, lsEditFixedList, lsFixedList };

class TListEditProperties : public TDropDownEditProperties {
public:
    void Assign(const TEditProperties& source) override;
    std::optional<QVariant> ParseText(const QString& text) const override;

    virtual int ItemCount() const = 0;
    virtual QString ItemText(int index) const = 0;
    virtual QVariant ItemValue(int index) const { return ItemText(index); }
    virtual QIcon ItemImage(int /*index*/, bool /*inList*/) const { return {}; }
    virtual QSize ListImageSize() const { return {16, 16}; }

    /// These give -1 for none. A text is matched whatever its case: whole if possible, else as a beginning.
    int IndexOfValue(const QVariant& value) const;
    int IndexOfText(const QString& text) const;

    TSetting<TDropDownListStyle> DropDownListStyle{this, TDropDownListStyle::lsEditList};
    int DropDownRows = 8;
    int ItemHeight = 0; ///< 0 for the font's.
    bool Revertable = false; ///< The arrow keys go round from the last item to the first.

    std::function<void(QPainter& painter, int index, const QStyleOptionViewItem& item)> OnDrawItem;
    std::function<void(int index, int& height)> OnMeasureItem;
};

class TListEdit : public TDropDownEdit {
    Q_OBJECT
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)

public:
    TListEdit(std::shared_ptr<TListEditProperties> properties, QWidget* parent);

    TListEditProperties& Properties() const { return static_cast<TListEditProperties&>(TDropDownEdit::Properties()); }

    /// The item that is the value; -1 for none. Setting an index outside the list clears the editor.
    int ItemIndex() const;
    void SetItemIndex(int index);

    /// The value differs from the one it had when the list last opened.
    bool Modified() const { return !VarSameValue(EditValue(), OldValue()); }

    /// The popup's control.
    QListWidget& List();

protected:
    void DoInitPopup() override;
    void TakePopupValue() override;
    void DoTextEdited() override;
    bool IsTextEditable() const override;
    void PropertiesChanged() override;
    void KeyDown(QKeyEvent& key) override;
    void MouseWheel(QWheelEvent& wheel) override;

private:
    void PickItem(int index);
    void MoveTo(int index);
    void MoveBy(int rows);
    int HighlightedItem();
    void Search(const QKeyEvent& key);

    QListWidget* FList = nullptr;
    int FPickedIndex = -1; ///< Tells apart items with the same value.
    QString FSearchText;
    quint64 FSearchTime = 0;
};

} // namespace korvale
