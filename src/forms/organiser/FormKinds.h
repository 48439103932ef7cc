#pragma once

// The kinds of form that the organiser tells apart. Null is none of them.

class QObject;

namespace korvale {

class TMainModalForm;

/// In the organiser's care: a modal form, or one that a factory made or that is of an additional class, unless its
/// parameters opt out by Add2Factories.
bool IsManagedForm(const TMainModalForm* form);

/// Managed, not modal at the moment, and inside a control.
bool IsEmbeddedForm(const TMainModalForm* form);

/// One that the user can turn to: visible, and not inside another form. `managedOnly` also leaves out modal forms.
bool IsSelectableForm(TMainModalForm* form, bool managedOnly);

/// Whether the organiser may free the form: its owner is nobody, the application, the main form, or one that the host
/// names. Any other owner frees its forms itself, and the main form is never freed.
bool HasKeepableOwner(const TMainModalForm& form);

} // namespace korvale
