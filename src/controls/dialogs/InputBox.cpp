#include "controls/dialogs/InputBox.h"

#include "controls/buttons/Button.h"
#include "controls/dialogs/DialogUnits.h"
#include "controls/dialogs/HostModality.h"
#include "controls/editors/LabeledEditors.h"
#include "platform/Literals.h"

#include <QScreen>

namespace korvale {

TnvInputBox::TnvInputBox(QWidget* owner, const QString& caption, const QString& prompt, const QString& defaultValue)
    : TnvDialogForm(owner)
    , FDefaultValue(defaultValue)
    , FEditInput(new TnvcxLabeledTextEdit(&ClientArea()))
    , FBtnOk(AddButton(u"btnOK"_s, u"OK"_s, mrOk))
    , FBtnCancel(AddButton(u"btnCancel"_s, u"Cancel"_s, mrCancel))
{
    setObjectName(u"InputBox"_s);
    setWindowTitle(caption);
    Ribbon().CaptionHelper().FIsDialog = true;
    FBtnOk->Default = true;
    FBtnCancel->Cancel = true;

    FEditInput->setObjectName(u"edtInput"_s);
    FEditInput->SetLabelPosition(TnvcxLabelPosition::lpoAbove);
    FEditInput->SetCaption(prompt);
    FEditInput->Properties().MaxLength = 255;
    FEditInput->SetText(defaultValue);
    FEditInput->SelectAll();
    FEditInput->setFocus();
    ArrangeControls();
}

TnvcxButton* TnvInputBox::AddButton(const QString& name, const QString& caption, TModalResult result)
{
    auto* button = new TnvcxButton(caption, &ClientArea());
    button->setObjectName(name);
    button->ModalResult = result;
    button->SetTabStop(true);
    return button;
}

void TnvInputBox::ArrangeControls()
{
    const TDialogUnits units(font());
    const int editWidth = units.X(164);

    // A prompt that needs more than one line moves everything down.
    TnvcxBoundLabel& prompt = *FEditInput->EditLabel();
    if (prompt.width() > editWidth) {
        prompt.resize(editWidth, prompt.height());
        prompt.SetWordWrap(true);
    }
    const int moreLines = std::max(0, prompt.height() - prompt.fontMetrics().height());
    FEditInput->setGeometry(units.X(8), units.Y(8) + 15 + moreLines, editWidth, FEditInput->sizeHint().height());
    prompt.PositionLabel(TnvcxLabelPosition::lpoAbove, FEditInput->LabelSpacing());

    const int buttonTop = FEditInput->y() + FEditInput->height() + 15;
    FBtnOk->setGeometry(units.X(38), buttonTop, units.X(50), units.Y(14));
    FBtnCancel->setGeometry(units.X(92), buttonTop, units.X(50), units.Y(14));
    SetClientSize({units.X(180), buttonTop + FBtnCancel->height() + 13});
    move(screen()->availableGeometry().center() - rect().center());
}

QString TnvInputBox::Execute()
{
    const THostModality overHost(*this);
    return ShowModal() == mrOk ? FEditInput->Text() : FDefaultValue;
}

} // namespace korvale
