#pragma once

// A combo box over the records of a dataset. Typing opens its list on the first row that starts so.

#include "lookup/codelists/LookupListProperties.h"

namespace korvale {

class TLookupListEdit : public TDropDownEdit {
    Q_OBJECT

public:
    TLookupListEdit(std::shared_ptr<TLookupListProperties> properties, QWidget* parent);

    TLookupListProperties& Properties() const
    {
        return static_cast<TLookupListProperties&>(TDropDownEdit::Properties());
    }

    /// The popup's control.
    TnvcxLookupDBGrid& Grid();

protected:
    /// Makes sure that the list has its rows and columns, before they are needed.
    virtual void PrepareList();

    void InternalSetEditValue(const QVariant& value) override;
    void DoInitPopup() override;
    void TakePopupValue() override;
    void DoTextEdited() override;
    bool IsTextEditable() const override;
    bool CanModify() override;
    void PropertiesChanged() override;
    void KeyDown(QKeyEvent& key) override;
    void MouseWheel(QWheelEvent& wheel) override;

private:
    void FillGrid();
    void PickRecord(int recNo);
    void MoveBy(int rows);

    TnvcxLookupDBGrid* FGrid = nullptr;
};

} // namespace korvale
