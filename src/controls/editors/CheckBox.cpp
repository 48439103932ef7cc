/*
 * Maps edit values to the three check states and lets the user step through them, in a control of
 * its own or in a cell. The properties hold the mapping, so a painted cell and an open editor
 * agree: both toggle through Toggled and read through StateOf. A painted cell toggles on the
 * second of two quick presses, on a double click or on the space key. An editor in a cell takes
 * left presses from its inner box and asks the same timer, so a pair may be split between cell and
 * editor.
 */
#include "controls/editors/CheckBox.h"

#include "controls/editors/CheckMark.h"
#include "controls/editors/InnerCheckBox.h"
#include "platform/Literals.h"
#include "platform/Text.h"

#include <QMouseEvent>
#include <QStyleOptionViewItem>

namespace korvale {

namespace {

constexpr int UsualHeight = 21;

/// Pairs two presses that follow each other closely. All cells share it.
class TClickTimer {
public:
    static TClickTimer& Shared()
    {
        static TClickTimer timer;
        return timer;
    }

    /// Whether this is the second of a pair.
    bool Press(const QMouseEvent& press)
    {
        // Presses at 1000, 1150 and 1300 ms make one pair: the second closes it and clears the
        // start, so the third begins anew.
        const bool isSecond = FStartedAt && press.timestamp() - *FStartedAt <= Interval;
        FStartedAt = isSecond ? std::nullopt : std::optional(press.timestamp());
        return isSecond;
    }

    void Stop() { FStartedAt.reset(); }

private:
    static constexpr quint64 Interval = 200;
    std::optional<quint64> FStartedAt;
};

bool IsLeftButton(const QEvent& event, QEvent::Type type)
{
    return event.type() == type && static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
}

// Changes the shared timer, so it may be asked only once per event: the same press asked twice
// would lie 0 ms apart and count as a pair.
bool TogglesCell(const QEvent& event)
{
    if (IsLeftButton(event, QEvent::MouseButtonDblClick)) {
        // Forgets the first press, or a third one soon after would toggle again.
        TClickTimer::Shared().Stop();
        return true;
    }
    return IsLeftButton(event, QEvent::MouseButtonPress)
        && TClickTimer::Shared().Press(static_cast<const QMouseEvent&>(event));
}

} // namespace

TCustomEdit* TnvcxCustomCheckBoxProperties::CreateEditor(QWidget* parent)
{
    return new TnvcxCheckBox(Shared(this), parent);
}

void TnvcxCustomCheckBoxProperties::Assign(const TEditProperties& source)
{
    using T = TnvcxCustomCheckBoxProperties;
    TEditProperties::Assign(source);
    // A property of this class that is missing from the list would not be copied.
    CopyFrom(source, &T::Caption, &T::ValueChecked, &T::ValueUnchecked, &T::ValueGrayed, &T::NullStyle,
        &T::DisplayChecked, &T::DisplayUnchecked, &T::DisplayGrayed, &T::AllowGrayed, &T::ChangeOnDblClick, &T::Glyph,
        &T::GlyphCount, &T::MultiLine, &T::FullFocusRect, &T::UseAlignmentWhenInplace);
}

// ValueGrayed is not compared: whatever matches neither side falls through to the last line. With
// the defaults that makes Null grayed, even though AllowGrayed is off.
Qt::CheckState TnvcxCustomCheckBoxProperties::StateOf(const QVariant& value) const
{
    if (VarSameValue(value, ValueChecked))
        return Qt::Checked;
    if (VarSameValue(value, ValueUnchecked))
        return Qt::Unchecked;
    // A Boolean check box takes any number or word that reads as true or false.
    if (VarType(ValueChecked) == varBoolean && !VarIsEmptyOrNull(value)) {
        // The truth is compared with ValueChecked, which may itself be false: then a 0 checks the
        // box.
        if (const std::optional<bool> truth = TryVarToBool(value))
            return *truth == VarToBool(ValueChecked) ? Qt::Checked : Qt::Unchecked;
    }
    return AllowGrayed || *NullStyle == TCheckBoxNullStyle::nssGrayedChecked ? Qt::PartiallyChecked : Qt::Unchecked;
}

QVariant TnvcxCustomCheckBoxProperties::ValueOf(Qt::CheckState state) const
{
    return state == Qt::Checked ? *ValueChecked : (state == Qt::Unchecked ? *ValueUnchecked : *ValueGrayed);
}

// With AllowGrayed the order is checked, grayed, unchecked, checked. Without it a grayed value
// becomes checked, and toggling never leads back to gray.
QVariant TnvcxCustomCheckBoxProperties::Toggled(const QVariant& value) const
{
    switch (StateOf(value)) {
    case Qt::Checked:
        return AllowGrayed ? *ValueGrayed : *ValueUnchecked;
    case Qt::PartiallyChecked:
        return AllowGrayed ? *ValueUnchecked : *ValueChecked;
    default:
        return ValueChecked;
    }
}

QString TnvcxCustomCheckBoxProperties::DisplayText(const QVariant& value) const
{
    const Qt::CheckState state = StateOf(value);
    return state == Qt::Checked ? DisplayChecked : (state == Qt::Unchecked ? DisplayUnchecked : DisplayGrayed);
}

void TnvcxCustomCheckBoxProperties::PrepareCell(QStyleOptionViewItem& cell, const QVariant&) const
{
    cell.text.clear();
}

void TnvcxCustomCheckBoxProperties::PaintCell(
    QPainter& painter, const QStyleOptionViewItem& cell, const QVariant& value) const
{
    const TCheckMark mark(*this, cell.widget);
    QStyleOptionViewItem look = cell;
    look.rect = mark.PlaceInCell(cell.rect);
    look.state &= ~QStyle::State_HasFocus;
    mark.Draw(painter, look, StateOf(value));
}

// An empty result leaves the value as it is. The first press of a pair gives one too, but has
// started the timer.
std::optional<QVariant> TnvcxCustomCheckBoxProperties::CellInput(const QEvent& event, const QVariant& value) const
{
    const bool isSpace =
        event.type() == QEvent::KeyPress && static_cast<const QKeyEvent&>(event).key() == Qt::Key_Space;
    return isSpace || TogglesCell(event) ? std::optional(Toggled(value)) : std::nullopt;
}

TnvcxCustomCheckBox::TnvcxCustomCheckBox(QWidget* parent)
    : TnvcxCustomCheckBox(std::make_shared<TnvcxCustomCheckBoxProperties>(), parent)
{
}

TnvcxCustomCheckBox::TnvcxCustomCheckBox(std::shared_ptr<TnvcxCustomCheckBoxProperties> properties, QWidget* parent)
    : TCustomEdit(std::move(properties), parent)
    , FBox(new TInnerCheckBox(*this))
{
    setSizePolicy({QSizePolicy::Preferred, QSizePolicy::Fixed, QSizePolicy::CheckBox});
    SetInnerWidget(FBox);
    ApplyEditStyle(this);
    // Setting up must not be reported as a change. The first value is given here because one that
    // matches neither side would show as grayed by default.
    LockChangeEvents(true);
    SetChecked(false);
    TnvcxCustomCheckBox::PropertiesChanged();
    LockChangeEvents(false);
}

void TnvcxCustomCheckBox::Toggle()
{
    PickValue(Properties().Toggled(EditValue()));
}

void TnvcxCustomCheckBox::ShowEditValue()
{
    // DoChange follows the state, not the value: with the defaults, going from 1 to true leaves
    // the box checked and reports nothing.
    if (FBox->checkState() == State())
        return;
    FBox->setCheckState(State());
    DoChange();
}

void TnvcxCustomCheckBox::PropertiesChanged()
{
    TCustomEdit::PropertiesChanged();
    FBox->setText(Caption());
    FBox->setLayoutDirection(*Properties().Alignment == Qt::AlignRight ? Qt::RightToLeft : Qt::LeftToRight);
    FBox->setCheckState(State());
    FBox->update();
    FitToCaption();
}

void TnvcxCustomCheckBox::SetAutoSize(bool autoSize)
{
    FAutoSize = autoSize;
    FitToCaption();
}

void TnvcxCustomCheckBox::FitToCaption()
{
    // Layouts have to hear of the new hint even if the size is left alone below.
    updateGeometry();
    if (!FAutoSize || IsInplace() || IsBlank(Caption()))
        return;
    if (Properties().MultiLine) {
        resize(width(), heightForWidth(width()));
        return;
    }
    if (*Properties().Alignment == Qt::AlignHCenter)
        return;
    const int needed = sizeHint().width();
    // Keeps the right edge: x 100, width 80 and needed 50 give left 130, and both end at 180.
    const int left = *Properties().Alignment == Qt::AlignRight ? x() + width() - needed : x();
    setGeometry(left, y(), needed, height());
}

QSize TnvcxCustomCheckBox::sizeHint() const
{
    return FBox->sizeHint().expandedTo({0, UsualHeight});
}

QSize TnvcxCustomCheckBox::minimumSizeHint() const
{
    return Properties().MultiLine ? QSize(UsualHeight, UsualHeight) : sizeHint();
}

int TnvcxCustomCheckBox::heightForWidth(int width) const
{
    return std::max(FBox->heightForWidth(width), UsualHeight);
}

void TnvcxCustomCheckBox::DblClick()
{
    TCustomEdit::DblClick();
    // In a cell InnerEvent toggles, and ChangeOnDblClick is true there too, so without the first
    // test one double click could toggle twice.
    if (!IsInplace() && ChangeOnDblClick())
        Toggle();
}

bool TnvcxCustomCheckBox::InnerEvent(QEvent& event)
{
    if (TCustomEdit::InnerEvent(event))
        return true;
    if (!IsInplace()
        || !(IsLeftButton(event, QEvent::MouseButtonPress) || IsLeftButton(event, QEvent::MouseButtonDblClick)))
        return false;
    // A left press that gets here is consumed whether it toggles or not, so that the inner box
    // does not act on a single one.
    if (TogglesCell(event))
        Toggle();
    event.accept();
    return true;
}

void TnvcxCustomCheckBox::paintEvent(QPaintEvent* event)
{
    // Transparent, except that in a cell it has to cover what the cell painted.
    if (IsInplace())
        TCustomEdit::paintEvent(event);
}

void TnvcxCustomCheckBox::changeEvent(QEvent* event)
{
    TCustomEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        FitToCaption();
}

TnvcxCheckBox::~TnvcxCheckBox()
{
    // Only checked or not is kept, so a grayed box comes back unchecked.
    WriteSetting(BoolToDigit(Checked()));
}

void TnvcxCheckBox::Loaded()
{
    // With nothing stored the state stays. Text that reads as neither true nor false unchecks the
    // box.
    if (const std::optional<QString> stored = ReadSetting(BoolToDigit(Checked())))
        SetChecked(TryVarToBool(*stored).value_or(false));
}

} // namespace korvale
