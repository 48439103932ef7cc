#pragma once

// A main form that arranges the factories' forms itself, as children of its client area. While one is the application's
// main form, the organiser stays out of the way.

#include "controls/base/Form.h"

class QMdiArea;

namespace korvale {

class TMDIMainForm : public TForm {
    Q_OBJECT

public:
    /// The form's layout is a column that holds the client area.
    explicit TMDIMainForm(QWidget* owner = nullptr);

    QMdiArea& ClientArea() const { return *FClientArea; }

private:
    QMdiArea* FClientArea;
};

/// The main form in MDI mode, else null. An automatic test never runs in MDI mode.
TMDIMainForm* MDIMainForm();

} // namespace korvale
