#pragma once

// The host's main window. Searches for the form around a control, or for the form that owns it, stop short of it.

class QWidget;

namespace korvale {

/// Null until the host names one, and after that one has been freed.
QWidget* MainForm();
void SetMainForm(QWidget* form);

} // namespace korvale
