#include "controls/labels/EditLabelHelper.h"

#include "platform/Exception.h"
#include "platform/Literals.h"
#include "platform/Owner.h"

namespace korvale {

namespace {

QWidget& AsControl(QObject* owner)
{
    auto* control = qobject_cast<QWidget*>(owner);
    if (!control)
        throw EInvalidCast(u"Invalid class typecast"_s);
    return *control;
}

} // namespace

TEditLabelHelper::TEditLabelHelper(QObject* owner)
    : QObject(owner)
    , FControl(AsControl(owner))
    , FLabel(FControl, {.Indent = 1})
{
}

QString TEditLabelHelper::Caption() const
{
    return EditLabel() ? EditLabel()->Caption() : QString();
}

void TEditLabelHelper::SetCaption(const QString& caption)
{
    if (caption.isEmpty()) {
        FLabel.SetLabel(nullptr);
        return;
    }
    EditLabelChanged();
    EditLabel()->SetCaption(caption);
    FLabel.Reposition();
    FLabel.SetWanted(true);
}

void TEditLabelHelper::SetLabelPosition(TnvcxLabelPosition position)
{
    FLabel.Placement().Position = position;
    FLabel.Reposition();
}

void TEditLabelHelper::SetLabelSpacing(int spacing)
{
    FLabel.Placement().Spacing = spacing;
    FLabel.Reposition();
}

void TEditLabelHelper::EditLabelChanged()
{
    if (!EditLabel()) {
        auto* label = new TCustomLabel;
        SetOwner(label, this);
        label->SetFocusControl(&FControl);
        FLabel.SetWanted(false);
        FLabel.SetLabel(label);
    }
    FLabel.Reposition();
}

} // namespace korvale
