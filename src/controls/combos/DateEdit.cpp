/*
 * Edits a date as typed text or through a calendar that drops down. FChoice links the two: a move
 * of the calendar's selection stores a value there, typing clears it, and when the popup closes to
 * take a value, TakePopupValue picks the stored one or else validates the text. The calendar and
 * its buttons refuse the focus, so keys keep reaching the editor, whose KeyDown moves the
 * selection. The calendar is built at first use and set up afresh at each opening.
 */
#include "controls/combos/DateEdit.h"

#include "controls/texts/ControlTexts.h"
#include "platform/Clock.h"
#include "platform/DateTimeText.h"
#include "platform/Text.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

namespace korvale {

namespace {

std::optional<TDateTime> DateIn(const QVariant& value)
{
    const std::optional<TDateTime> date = VarIsEmptyOrNull(value) ? std::nullopt : TryVarToDateTime(value);
    return date && date->IsValid() ? date : std::nullopt;
}

// Month steps keep the day where they can: QDate turns 31 January plus one month into the last day
// of February. Other keys give nullopt, and KeyDown then leaves them unaccepted.
std::optional<QDate> DateAfterKey(QDate date, int key)
{
    switch (key) {
    case Qt::Key_Left:
        return date.addDays(-1);
    case Qt::Key_Right:
        return date.addDays(1);
    case Qt::Key_Up:
        return date.addDays(-7);
    case Qt::Key_Down:
        return date.addDays(7);
    case Qt::Key_PageUp:
        return date.addMonths(-1);
    case Qt::Key_PageDown:
        return date.addMonths(1);
    default:
        return std::nullopt;
    }
}

void SelectDayInShownMonth(QCalendarWidget& calendar)
{
    const QDate first(calendar.yearShown(), calendar.monthShown(), 1);
    // The day is cut to the month's length: with the 31st selected and April shown, min(31, 30) -
    // 1 adds 29 days to the 1st and gives 30 April.
    calendar.setSelectedDate(first.addDays(std::min(calendar.selectedDate().day(), first.daysInMonth()) - 1));
}

// The style's own arrows are coloured pictures, which clash with the band that they stand on.
void ShowMonthArrowsAsText(QCalendarWidget& calendar)
{
    QPalette colors;
    colors.setColor(QPalette::ButtonText, calendar.palette().color(QPalette::Active, QPalette::HighlightedText));
    // At the size of the rest the marks are a few pixels wide, too thin to be seen on the band.
    QFont marks = calendar.font();
    // The size comes from the calendar's font, not from the button's, so repeated calls do not add
    // up: 10 points give 15 each time.
    marks.setPointSizeF(marks.pointSizeF() * 1.5);
    marks.setBold(true);
    // The band keeps the height that the month's name gives it.
    const auto* month = calendar.findChild<QToolButton*>(u"qt_calendar_monthbutton"_s);
    for (const auto& [name, arrow] :
        {std::pair(u"qt_calendar_prevmonth"_s, u"«"_s), {u"qt_calendar_nextmonth"_s, u"»"_s}}) {
        if (auto* button = calendar.findChild<QToolButton*>(name)) {
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            button->setText(arrow);
            button->setPalette(colors);
            button->setFont(marks);
            if (month)
                button->setMaximumHeight(month->sizeHint().height());
        }
    }
}

void ColorCalendar(QCalendarWidget& calendar)
{
    QTextCharFormat header;
    header.setBackground(calendar.palette().window());
    calendar.setHeaderTextFormat(header);
    QTextCharFormat weekend;
    weekend.setForeground(QColor(0xB0, 0x30, 0x30));
    calendar.setWeekdayTextFormat(Qt::Saturday, weekend);
    calendar.setWeekdayTextFormat(Qt::Sunday, weekend);
    QTextCharFormat today;
    today.setFontWeight(QFont::Bold);
    // A null date clears all date formats, so a day that was today at an earlier opening loses its
    // bold type.
    calendar.setDateTextFormat({}, {});
    calendar.setDateTextFormat(Now().Date(), today);
}

} // namespace

TCustomEdit* TDateEditProperties::CreateEditor(QWidget* parent)
{
    return new TDateEdit(Shared(this), parent);
}

void TDateEditProperties::Assign(const TEditProperties& source)
{
    TDropDownEditProperties::Assign(source);
    CopyFrom(source, &TDateEditProperties::WeekNumbers);
}

QString TDateEditProperties::DisplayText(const QVariant& value) const
{
    const std::optional<TDateTime> date = DateIn(value);
    return date ? DateTimeToStr(*date) : QString();
}

std::optional<QVariant> TDateEditProperties::ParseText(const QString& text) const
{
    // Blank text is a valid entry and gives Null; nullopt is kept for text that cannot be taken as
    // a date.
    if (IsBlank(text))
        return Null();
    if (const std::optional<TDateTime> date = TryStrToDate(text))
        return QVariant(*date);
    // A time of day alone is no date.
    const std::optional<TDateTime> withTime = TryStrToDateTime(text);
    return withTime && DateOf(*withTime) != TDateTime() ? std::optional(QVariant(*withTime)) : std::nullopt;
}

QString TDateEditProperties::ParseErrorText() const
{
    return ControlText(u"Invalid Date");
}

TDateEdit::TDateEdit(QWidget* parent)
    : TDateEdit(std::make_shared<TDateEditProperties>(), parent)
{
}

TDateEdit::TDateEdit(std::shared_ptr<TDateEditProperties> properties, QWidget* parent)
    : TDropDownEdit(std::move(properties), parent)
{
}

TDateTime TDateEdit::Date() const
{
    return DateIn(EditingValue()).value_or(NullDate);
}

void TDateEdit::SetDate(TDateTime date)
{
    SetEditValue(date == NullDate ? Null() : QVariant(date));
}

QCalendarWidget& TDateEdit::Calendar()
{
    if (FCalendar)
        return *FCalendar;
    FCalendar = new QCalendarWidget;
    FCalendar->setLocale(QLocale::Slovenian);
    FCalendar->setFirstDayOfWeek(Qt::Monday);
    FCalendar->setDateEditEnabled(false);
    // Turning the page moves the selection along, which fires selectionChanged and so keeps
    // FChoice in the month that the user sees.
    connect(FCalendar, &QCalendarWidget::currentPageChanged, this, [this] { SelectDayInShownMonth(*FCalendar); });
    connect(FCalendar, &QCalendarWidget::selectionChanged, this,
        GuardedSlot([this] { FChoice = WithTimeOfDay(FCalendar->selectedDate()); }));
    FCalendar->setFocusPolicy(Qt::NoFocus);
    for (QWidget* part : FCalendar->findChildren<QWidget*>())
        part->setFocusPolicy(Qt::NoFocus);
    for (const auto chosen : {&QCalendarWidget::clicked, &QCalendarWidget::activated})
        connect(FCalendar, chosen, this, GuardedSlot<QDate>([this](QDate date) { Choose(date); }));

    auto* sheet = new QWidget;
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(FCalendar);
    column->addWidget(CreateButtonRow());
    PopupWindow().SetPopupControl(sheet);
    return *FCalendar;
}

QWidget* TDateEdit::CreateButtonRow()
{
    auto* buttons = new QWidget;
    buttons->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(6, 5, 6, 5);
    const auto add = [&](QStringView caption, std::function<void()> action) {
        auto* button = new QPushButton(ControlText(caption));
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, GuardedSlot(std::move(action)));
        row->addWidget(button);
    };
    add(u"Today", [this] { Choose(Now().Date()); });
    add(u"Clear", [this] { Choose(std::nullopt); });
    return buttons;
}

void TDateEdit::DoInitPopup()
{
    TDropDownEdit::DoInitPopup();
    Calendar().setVerticalHeaderFormat(
        Properties().WeekNumbers ? QCalendarWidget::ISOWeekNumbers : QCalendarWidget::NoVerticalHeader);
    ColorCalendar(Calendar());
    ShowMonthArrowsAsText(Calendar());
    const TDateTime shown = DateIn(EditingValue()).value_or(DateOf(Now()));
    Calendar().setSelectedDate(shown.Date());
    // Selecting the date may already have set FChoice through selectionChanged, with the time of
    // the stored value. This has to come after it, so that Enter without a move gives the value
    // shown: the one being edited, or today at midnight for an empty editor.
    FChoice = QVariant(shown);
}

void TDateEdit::FitMonthArrows()
{
    ShowMonthArrowsAsText(Calendar());
}

void TDateEdit::DoTextEdited()
{
    if (const std::optional<TDateTime> typed = DateIn(EditingValue()); typed && DroppedDown())
        Calendar().setSelectedDate(typed->Date());
    // This must come last, because selecting the typed date sets FChoice through the signal; if it
    // stayed set, it would be taken instead of the typed text.
    FChoice.reset();
}

QVariant TDateEdit::WithTimeOfDay(QDate date) const
{
    // The time comes from EditValue, not from the text being edited: with 5 March 14:30 stored,
    // picking 9 March gives 9 March 14:30. Without a stored date it is midnight.
    return TDateTime::From(date, DateIn(EditValue()).value_or(TDateTime()).Time());
}

void TDateEdit::Choose(std::optional<QDate> date)
{
    // Clearing stores Null, which is a choice too; an empty FChoice means that the typed text
    // counts. It has to be set before CloseUp, which calls TakePopupValue.
    FChoice = date ? WithTimeOfDay(*date) : Null();
    CloseUp(TCloseUpReason::crEnter);
}

void TDateEdit::TakePopupValue()
{
    if (FChoice)
        PickValidated(*FChoice);
    else
        ValidateEdit();
}

void TDateEdit::KeyDown(QKeyEvent& key)
{
    TDropDownEdit::KeyDown(key);
    // The base class may have used the key or closed the popup with it; the calendar gets only
    // what is left over while it is open.
    if (key.isAccepted() || !DroppedDown())
        return;
    if (const std::optional<QDate> date = DateAfterKey(Calendar().selectedDate(), key.key())) {
        Calendar().setSelectedDate(*date);
        key.accept();
    }
}

} // namespace korvale
