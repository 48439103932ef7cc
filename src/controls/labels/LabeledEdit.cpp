#include "controls/labels/LabeledEdit.h"

namespace korvale {

TLabeledEdit::TLabeledEdit(QWidget& editor)
    : FEditor(editor)
    , FLabel(editor)
{
    SetupInternalLabel();
    ApplyEditStyle(&editor);
}

QString TLabeledEdit::Caption() const
{
    return EditLabel() ? EditLabel()->Caption() : QString();
}

void TLabeledEdit::SetCaption(const QString& caption)
{
    QObject::disconnect(FCaptionFollowsName);
    if (EditLabel())
        EditLabel()->SetCaption(caption);
    FLabel.Reposition();
}

void TLabeledEdit::SetLabelSpacing(int spacing)
{
    FLabel.Placement().Spacing = spacing;
    FLabel.Reposition();
}

void TLabeledEdit::SetupInternalLabel()
{
    if (EditLabel())
        return;
    auto* label = new TnvcxBoundLabel(&FEditor);
    label->SetFocusControl(&FEditor);
    FCaptionFollowsName = QObject::connect(&FEditor, &QObject::objectNameChanged, label,
        [label, previous = FEditor.objectName()](const QString& name) mutable {
            if (label->Caption() == std::exchange(previous, name))
                label->SetCaption(name);
        });
    FLabel.SetWanted(true);
    FLabel.SetLabel(label);
}

} // namespace korvale
