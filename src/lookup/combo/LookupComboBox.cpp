#include "lookup/combo/LookupComboBox.h"

#include "controls/editors/FieldCells.h"
#include "dataset/Field.h"
#include "lookup/globals/ControlMenu.h"
#include "lookup/globals/LookupGlobals.h"
#include "lookup/grid/Grid.h"
#include "lookup/grid/PopupWindow.h"
#include "lookup/settings/LookupButtons.h"

#include <QVBoxLayout>

namespace korvale {

using enum TVoInternalLookupState;

namespace {

constexpr int InitialHeight = 19;

} // namespace

TVoCustomLookupComboBox::TVoCustomLookupComboBox(QWidget* parent)
    : TVoCustomLookupComboBox(std::make_shared<TVoLookupComboBoxProperties>(), parent)
{
}

TVoCustomLookupComboBox::TVoCustomLookupComboBox(
    std::shared_ptr<TVoLookupComboBoxProperties> properties, QWidget* parent)
    : TDropDownEdit(std::move(properties), parent)
{
    resize(width(), InitialHeight);
    FTypingTimer.setSingleShot(true);
    connect(&FTypingTimer, &QTimer::timeout, this, GuardedSlot([this] { TypingPaused(); }));
    Lookup().SetEditor(this);
    GlobalLookupComboBoxList().RegisterControl(*this);
}

TVoCustomLookupComboBox::~TVoCustomLookupComboBox()
{
    InnerEdit().removeEventFilter(this);
    GlobalLookupComboBoxList().UnregisterControl(*this);
    // The form that listens to a detached grid is gone by now.
    if (IsDetached())
        Grid()->OnScrollRow = {};
    if (Lookup().Editor() == this)
        Lookup().SetEditor(nullptr);
    // The grid belongs to the lookup, which a column keeps for its next editor.
    if (FPopup && Grid() && Grid()->parentWidget() == FPopup)
        Grid()->setParent(nullptr);
}

void TVoCustomLookupComboBox::Assign(const TVoCustomLookupComboBox& source)
{
    FocusNextOnEnter = source.FocusNextOnEnter;
    FEditLabel.Assign(source.FEditLabel);
}

void TVoCustomLookupComboBox::Loaded()
{
    Lookup().EnsureInitialized();
    UpdateEditLabel();
}

void TVoCustomLookupComboBox::changeEvent(QEvent* event)
{
    TDropDownEdit::changeEvent(event);
    if (event->type() == QEvent::ParentChange)
        FEditLabel.ParentChanged();
}

void TVoCustomLookupComboBox::PropertiesChanged()
{
    TDropDownEdit::PropertiesChanged();
    AlignText();
}

void TVoCustomLookupComboBox::AlignText()
{
    const bool isLeft = Focused() && Properties().UseLeftAlignmentOnEditing;
    InnerEdit().setAlignment(isLeft ? Qt::AlignLeft : *Properties().Alignment);
}

void TVoCustomLookupComboBox::Finally(const std::function<void()>& action, const std::function<void()>& last)
{
    std::exception_ptr error;
    try {
        action();
    } catch (...) {
        error = std::current_exception();
    }
    last();
    if (error)
        std::rethrow_exception(error);
}

IFieldCells* TVoCustomLookupComboBox::BoundCells() const
{
    auto* cells = dynamic_cast<IFieldCells*>(const_cast<QAbstractItemModel*>(SiteCell().model()));
    return cells && cells->FieldOf(SiteCell()) ? cells : nullptr;
}

TField* TVoCustomLookupComboBox::BoundField() const
{
    const IFieldCells* cells = BoundCells();
    return cells ? cells->FieldOf(SiteCell()) : nullptr;
}

bool TVoCustomLookupComboBox::IsWritable() const
{
    const TField* field = BoundField();
    return !ReadOnly() && (!field || (!field->ReadOnly() && field->DataSet().CanModify()));
}

bool TVoCustomLookupComboBox::CanModify()
{
    return IsWritable() && TDropDownEdit::CanModify();
}

bool TVoCustomLookupComboBox::IsDetached() const
{
    return Grid() && Grid()->Detached();
}

void TVoCustomLookupComboBox::DetachGrid(QWidget* parent)
{
    if (!parent || !Grid())
        return;
    CloseUp(TCloseUpReason::crCancel);
    if (FPopup)
        FPopup->SetPopupControl(nullptr);
    if (!parent->layout())
        (new QVBoxLayout(parent))->setContentsMargins({});
    parent->layout()->addWidget(Grid());
    Grid()->SetDetached(true);
    Grid()->show();
    Lookup().InitializeForDataSourceInfo(Lookup().GetActiveDataSource());
}

void TVoCustomLookupComboBox::ReattachGrid()
{
    if (!IsDetached())
        return;
    Grid()->setParent(nullptr);
    Grid()->SetDetached(false);
    Lookup().InitializeForDataSourceInfo(Lookup().GetActiveDataSource());
}

TEditPopupWindow* TVoCustomLookupComboBox::CreatePopupWindow()
{
    FPopup = new TVoPopupEditPopupWindow(*this);
    return FPopup;
}

void TVoCustomLookupComboBox::DoInitPopup()
{
    const std::function<void()> open = std::exchange(FOpenForPopup, {});
    ForgetPressBeside();
    TDropDownEdit::DoInitPopup();
    ResetLookupValueChanged();
    RememberOldValue();
    if (Grid()->parentWidget() != &PopupWindow())
        PopupWindow().SetPopupControl(Grid());
    Grid()->InitHeaderHeight();
    if (open)
        open();
}

void TVoCustomLookupComboBox::CloseUp(TCloseUpReason reason)
{
    if (!DroppedDown())
        return;
    if (Grid())
        Grid()->DroppedDownByUserTyping = false;
    // A click beside the popup closes it with crClose before the focus moves, so that text is still to be decided.
    const bool dropsText = reason == TCloseUpReason::crCancel && isVisible() && !Lookup().IsFreeEntry();
    Finally(
        [&] {
            if (dropsText)
                ResetEditValue();
        },
        [&] { RunCloseUp([&] { TDropDownEdit::CloseUp(reason); }); });
}

void TVoCustomLookupComboBox::DoCloseUp()
{
    // A press beside the popup closes it: the host hears of it once the press has had its effect.
    if (!FIsCloseUpHeld)
        TDropDownEdit::DoCloseUp();
}

void TVoCustomLookupComboBox::ShowProgress(int current, int total, bool reliable)
{
    if (FPopup)
        FPopup->ShowProgress(current, total, reliable);
}

int TVoCustomLookupComboBox::LookupButtonWidth() const
{
    return Properties().Buttons->value(0).Width;
}

void TVoCustomLookupComboBox::SetLookupButtonWidth(int width)
{
    if (width <= 0)
        return;
    Properties().Buttons.Change([width](QList<TEditButton>& buttons) {
        for (TEditButton& button : buttons)
            button.Width = width;
    });
}

void TVoCustomLookupComboBox::DoButtonClick(int index)
{
    if (Properties().BeforeButtonClick(*this, index))
        Properties().ButtonClick(*this, index);
}

void TVoCustomLookupComboBox::ShiftStateChanged(Qt::KeyboardModifiers modifiers)
{
    const bool isWanted = modifiers.testFlags(Qt::ShiftModifier | Qt::ControlModifier) && isEnabled() && !DroppedDown();
    const bool isShown = Properties().IndexOfButton(ControlButtonTag) >= 0;
    if (isWanted && !isShown) {
        Properties().AddButton(LookupButton(ControlButtonTag));
    } else if (!isWanted && isShown) {
        LookupControlMenu().close();
        Properties().RemoveButtons(ControlButtonTag);
    }
}

void TVoCustomLookupComboBox::FetchStopped(int rowsShown, int rowsInAll)
{
    TVoLookupComboBoxProperties& properties = Properties();
    const bool isShown = properties.IndexOfButton(FetchStopButtonTag) >= 0;
    if (FStates.Has(disInPerformLookup)) {
        if (isShown)
            properties.RemoveButtons(FetchStopButtonTag);
        properties.FetchStopRecord = -1;
        properties.FetchStopRecordAll = 0;
    } else if (rowsShown != 0) {
        if (!isShown)
            properties.AddButton(LookupButton(FetchStopButtonTag));
        properties.FetchStopRecord = rowsShown;
        properties.FetchStopRecordAll = rowsInAll;
    }
}

} // namespace korvale
