#pragma once

// The tab order within one form, which need not be a window.

class QWidget;

namespace korvale {

/// The control that has the form's focus or had it last, if it can still take it.
QWidget* ActiveControlOf(const QWidget& form);

/// Focuses the tab stop after or before `current`, going round; for null, the first or last. False if there is none.
bool SelectNextControl(QWidget& form, const QWidget* current, bool forward);

} // namespace korvale
