#pragma once

// The editors of a form: each has a caption that travels with it. TLabeledEdit holds what they share.

#include "controls/combos/ComboBox.h"
#include "controls/combos/DateEdit.h"
#include "controls/combos/ImageComboBox.h"
#include "controls/editors/IniKey.h"
#include "controls/labels/LabeledEdit.h"

namespace korvale {

/// A labelled editor whose text is read from a settings list once it is loaded, and written back at the end.
template <typename TEdit>
class TLabeledIniEdit : public TEdit, public TLabeledEdit, public TIniKey {
public:
    explicit TLabeledIniEdit(QWidget* parent = nullptr)
        : TEdit(parent)
        , TLabeledEdit(*static_cast<QWidget*>(this))
    {
    }

    ~TLabeledIniEdit() override { WriteSetting(this->Text()); }

    void Loaded() override
    {
        if (const std::optional<QString> stored = ReadSetting(this->Text()))
            this->SetText(*stored);
    }
};

class TnvcxLabeledTextEdit : public TLabeledIniEdit<TTextEdit> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    using TLabeledIniEdit::TLabeledIniEdit;

    bool IsEditClass() const override { return Focused(); }
};

class TnvcxLabeledComboBox : public TLabeledIniEdit<TComboBox> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    using TLabeledIniEdit::TLabeledIniEdit;

    bool IsEditClass() const override { return Focused() || *Properties().Alignment != Qt::AlignLeft; }
};

class TnvcxLabeledImageComboBox : public TImageComboBox, public TLabeledEdit {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TnvcxLabeledImageComboBox(QWidget* parent = nullptr);
};

class TnvcxLabeledDateEdit : public TDateEdit, public TLabeledEdit {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TnvcxLabeledDateEdit(QWidget* parent = nullptr);

    /// Day 0 while the editor is empty.
    TDateTime GetDate() const;

    /// In points; 0 leaves the calendar's font as it is.
    int CalendarFontSize() const { return FCalendarFontSize; }
    void SetCalendarFontSize(int size) { FCalendarFontSize = size; }

    /// The first button's; 0 without buttons. Only a width above 0 is taken.
    int DropDownButtonWidth() const { return Properties().Buttons->value(0).Width; }
    void SetDropDownButtonWidth(int width);

    bool IsEditClass() const override { return Focused() || *Properties().Alignment != Qt::AlignLeft; }

protected:
    void DoInitPopup() override;

private:
    int FCalendarFontSize = 0;
};

} // namespace korvale
