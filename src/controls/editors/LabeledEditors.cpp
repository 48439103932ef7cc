#include "controls/editors/LabeledEditors.h"

#include <QCalendarWidget>

namespace korvale {

TnvcxLabeledImageComboBox::TnvcxLabeledImageComboBox(QWidget* parent)
    : TImageComboBox(parent)
    , TLabeledEdit(*static_cast<QWidget*>(this))
{
}

TnvcxLabeledDateEdit::TnvcxLabeledDateEdit(QWidget* parent)
    : TDateEdit(parent)
    , TLabeledEdit(*static_cast<QWidget*>(this))
{
    Properties().WeekNumbers = true;
}

TDateTime TnvcxLabeledDateEdit::GetDate() const
{
    return Date() == NullDate ? TDateTime() : Date();
}

void TnvcxLabeledDateEdit::SetDropDownButtonWidth(int width)
{
    if (width > 0 && !Properties().Buttons->isEmpty())
        Properties().Buttons.Change([width](QList<TEditButton>& buttons) { buttons[0].Width = width; });
}

void TnvcxLabeledDateEdit::DoInitPopup()
{
    TDateEdit::DoInitPopup();
    if (FCalendarFontSize > 0) {
        QFont larger = Calendar().font();
        larger.setPointSize(FCalendarFontSize);
        Calendar().setFont(larger);
        FitMonthArrows();
    }
}

} // namespace korvale
