#pragma once

// The editor of a date, typed or picked from a calendar. Its value is a TDateTime, or Null.

#include "controls/combos/DropDownEdit.h"

class QCalendarWidget;

namespace korvale {

/// What stands for "no date" where a TDateTime has to be given.
inline constexpr TDateTime NullDate{-700000};

class TDateEditProperties : public TDropDownEditProperties {
public:
    TCustomEdit* CreateEditor(QWidget* parent) override;
    void Assign(const TEditProperties& source) override;
    QString DisplayText(const QVariant& value) const override;
    std::optional<QVariant> ParseText(const QString& text) const override;
    QString ParseErrorText() const override;

    bool WeekNumbers = false;
};

class TDateEdit : public TDropDownEdit {
    Q_OBJECT

public:
    explicit TDateEdit(QWidget* parent = nullptr);
    TDateEdit(std::shared_ptr<TDateEditProperties> properties, QWidget* parent);

    TDateEditProperties& Properties() const { return static_cast<TDateEditProperties&>(TDropDownEdit::Properties()); }

    /// NullDate while the editor is empty.
    TDateTime Date() const;
    void SetDate(TDateTime date);

    QCalendarWidget& Calendar();

protected:
    void DoInitPopup() override;
    /// Sizes the month arrows to the calendar's font again, after that has changed.
    void FitMonthArrows();
    void TakePopupValue() override;
    void DoTextEdited() override;
    void KeyDown(QKeyEvent& key) override;

private:
    QWidget* CreateButtonRow();
    QVariant WithTimeOfDay(QDate date) const;
    void Choose(std::optional<QDate> date);

    QCalendarWidget* FCalendar = nullptr;
    std::optional<QVariant> FChoice; ///< What the open calendar would give; nothing once the user types instead.
};

} // namespace korvale
