#pragma once

// The framework's box that asks for one line of text.

#include "controls/ribbon/DialogForm.h"

namespace korvale {

class TnvcxButton;
class TnvcxLabeledTextEdit;

class TnvInputBox : public TnvDialogForm {
    Q_OBJECT

public:
    TnvInputBox(QWidget* owner, const QString& caption, const QString& prompt, const QString& defaultValue);

    /// The text that the user confirmed, or else the default.
    QString Execute();

private:
    TnvcxButton* AddButton(const QString& name, const QString& caption, TModalResult result);
    void ArrangeControls();

    QString FDefaultValue;
    TnvcxLabeledTextEdit* FEditInput;
    TnvcxButton* FBtnOk;
    TnvcxButton* FBtnCancel;
};

} // namespace korvale
