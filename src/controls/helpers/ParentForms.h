#pragma once

// Finds the form that a control stands in, or that owns a component. Every function takes null, and gives null for it.

#include "controls/base/Form.h"

namespace korvale {

/// The control that this one is shown in; null for a window. A cell's editor without a parent gives its grid.
QWidget* GetParentOrGridSite(const QWidget* control);

/// The outermost form around the control, short of the main form; null if that is the control itself.
/// A tab sheet that stands in no form is taken to stand in the form that owns it.
TForm* FindParentForm(QWidget* control);

/// The outermost form among the owners, short of the main form. The component itself counts only with `includeSelf`.
TForm* GetOwnerForm(QObject* component, bool includeSelf);

/// The editor of which the control is an inner part, or else the control.
QWidget* GetOuterControl(QWidget* control);

/// Whether it is a control that is enabled and shown, as are all the controls around it.
bool CanFocusComponent(const QObject* component);

} // namespace korvale
