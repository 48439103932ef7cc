#include "lookup/filter/FilterCriterion.h"

#include "controls/combos/ComboBox.h"
#include "controls/labels/Label.h"
#include "lookup/filter/CriterionTypes.h"
#include "lookup/filter/GridConditions.h"
#include "lookup/filter/TypingTimeoutTimer.h"
#include "platform/Literals.h"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QToolButton>

namespace korvale {

using enum TVoFilterChangeType;

namespace {

constexpr int Spacing = 8;
constexpr int CloseButtonWidth = 19;
constexpr int ComparisonWidth = 80;
constexpr int EditorWidth = 160;

} // namespace

TVoFilterCriterion::TVoFilterCriterion(QWidget* owner, const TVoStoredCriterion& criterion, const QString& displayName,
    int labelWidth, TEditStyleController* styleController, TVoCriterionDragEvents dragEvents)
    : TGuarded(owner)
    , FInitial(criterion)
    , FDisplayName(displayName)
    , FStyleController(styleController)
    , FDragEvents(std::move(dragEvents))
    , FRow(new QHBoxLayout(this))
{
    setAcceptDrops(static_cast<bool>(FDragEvents.OnDragDrop));
    FRow->setContentsMargins({});
    FRow->setSpacing(Spacing);
    FRow->setAlignment(Qt::AlignLeft);
    AddCloseButton();
    AddLabel(labelWidth);
    AddComparisonList();
    UpdateValueEditors();
    FReported = ToStorageString();
}

TVoFilterCriterion::~TVoFilterCriterion()
{
    // An editor that loses the focus as it goes would report to what is left of the row.
    for (TCustomEdit* editor : findChildren<TCustomEdit*>())
        editor->LockChangeEvents(true);
}

void TVoFilterCriterion::AddCloseButton()
{
    auto* button = new QToolButton(this);
    button->setObjectName(u"Btn_Close"_s);
    button->setText(u"×"_s);
    button->setToolTip(u"Odstrani filter"_s);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(CloseButtonWidth, CloseButtonWidth);
    connect(button, &QToolButton::clicked, this, &TVoFilterCriterion::RemoveRequested);
    FRow->addWidget(button);
}

void TVoFilterCriterion::AddLabel(int width)
{
    auto* label = new TnvcxLabel(this);
    label->SetAutoSize(false);
    label->SetShowAccelChar(false);
    label->SetCaption(FDisplayName + u':');
    if (width > 0)
        label->setFixedWidth(width);
    FRow->addWidget(label);
}

void TVoFilterCriterion::AddComparisonList()
{
    const QList<TVoComparisonOperator> offered = ComparisonsOf(DataType());
    QStringList captions;
    for (const TVoComparisonOperator comparison : offered)
        captions << ComparisonCaption(comparison);

    FComparisonList = new TComboBox(this);
    FComparisonList->Properties().DropDownListStyle = TDropDownListStyle::lsFixedList;
    FComparisonList->Properties().Items = captions;
    FComparisonList->Properties().ImmediatePost = true;
    FComparisonList->SetItemIndex(std::max(0, int(offered.indexOf(FInitial.Comparison))));
    FComparisonList->Properties().OnEditValueChanged = [this](TCustomEdit&) { ComparisonChanged(); };
    AddEditor(*FComparisonList, ComparisonWidth);
}

void TVoFilterCriterion::AddEditor(TCustomEdit& editor, int width)
{
    editor.SetStyleController(FStyleController);
    editor.setFixedWidth(width);
    // A drop is for the row or the area around it, wherever it lands.
    for (QWidget* inner : editor.findChildren<QWidget*>())
        inner->setAcceptDrops(false);
    FRow->addWidget(&editor);
    editor.show();
}

TCustomEdit* TVoFilterCriterion::AddValueEditor(const QVariant& value)
{
    TCustomEdit* editor = CreateValueEditor(DataType(), value, this);
    editor->Properties().OnEditValueChanged = [this](TCustomEdit& sender) { ValueChanged(sender); };
    if (editor->IsEditClass())
        WatchTyping(*editor);
    AddEditor(*editor, EditorWidth);
    return editor;
}

void TVoFilterCriterion::WatchTyping(TCustomEdit& editor)
{
    TTypingTimeoutTimer::AddTimer(editor, [this](QObject& sender) { ValueChanged(sender); });
    // The mouse can paste.
    editor.Properties().OnChange = TTypingTimeoutTimer::Start;
    editor.OnKeyDown = [this, &editor](QKeyEvent& key) {
        const auto* withPopup = qobject_cast<TDropDownEdit*>(&editor);
        if (!IsEnterKey(key) || (withPopup && withPopup->DroppedDown())) {
            TTypingTimeoutTimer::Start(editor);
            return;
        }
        key.accept();
        FReported.clear();
        editor.PostPendingEdit();
        ValueChanged(editor);
    };
}

void TVoFilterCriterion::UpdateValueEditors()
{
    if (!FEditors[0])
        FEditors[0] = AddValueEditor(FInitial.Values.value(0));
    if (Comparison() != TVoComparisonOperator::coBetween) {
        delete std::exchange(FEditors[1], nullptr);
    } else if (!FEditors[1]) {
        FEditors[1] = AddValueEditor(FInitial.Values.value(1));
        setTabOrder(FEditors[0], FEditors[1]);
    }
}

TVoFilterValueCount TVoFilterCriterion::ValueCount() const
{
    return FEditors[1] ? TVoFilterValueCount::fvcRange : TVoFilterValueCount::fvcSingle;
}

std::optional<TVoComparisonOperator> TVoFilterCriterion::Comparison() const
{
    const int index = FComparisonList->ItemIndex();
    return index < 0 ? std::nullopt : std::optional(ComparisonsOf(DataType()).at(index));
}

std::optional<TVoStoredCriterion> TVoFilterCriterion::Criterion() const
{
    const std::optional<TVoComparisonOperator> comparison = Comparison();
    if (!comparison)
        return std::nullopt;
    TVoStoredCriterion criterion{FieldName(), *comparison, DataType(), {}};
    for (const TCustomEdit* editor : FEditors) {
        if (editor)
            criterion.Values << editor->EditingValue();
    }
    return criterion;
}

QString TVoFilterCriterion::ToStorageString() const
{
    const std::optional<TVoStoredCriterion> criterion = Criterion();
    return criterion ? FormatFilterCriterion(*criterion) : QString();
}

bool TVoFilterCriterion::AddToGridFilter(const TGridColumn& column, TGridFilter& filter) const
{
    if (const std::optional<TVoStoredCriterion> criterion = Criterion())
        filter.Conditions << GridConditionsOf(*criterion, column);
    return false;
}

void TVoFilterCriterion::ComparisonChanged()
{
    UpdateValueEditors();
    Report(*this, fctComparison);
}

void TVoFilterCriterion::ValueChanged(QObject& editor)
{
    TTypingTimeoutTimer::Stop(editor);
    // The click on a result row validates what was typed and reported before; that row must not vanish under it.
    if (ToStorageString() != FReported)
        Report(editor, fctValue);
}

void TVoFilterCriterion::Report(QObject& sender, TVoFilterChangeType changeType)
{
    FReported = ToStorageString();
    if (const TVoFilterChangedEvent handler = OnFilterChanged)
        handler(sender, changeType);
}

void TVoFilterCriterion::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void TVoFilterCriterion::dragMoveEvent(QDragMoveEvent* event)
{
    if (FDragEvents.OnDragOver)
        FDragEvents.OnDragOver(*this, *event);
}

void TVoFilterCriterion::dropEvent(QDropEvent* event)
{
    if (FDragEvents.OnDragDrop)
        FDragEvents.OnDragDrop(*this, *event);
}

} // namespace korvale
