#pragma once

// The workspace that gives each form a tab. A tab's close button closes its form, and the control shows only while it
// has tabs. It lets the forms be while the factories are suspended.

#include "controls/pages/PageControl.h"

namespace korvale {

class TMainModalForm;

class TnvcxPageControlForms : public TnvcxPageControl {
    Q_OBJECT

public:
    explicit TnvcxPageControlForms(QWidget* parent = nullptr);

    /// Null for a page that belongs to no form.
    TMainModalForm* FormOf(int index) const;
    void UpdateVisibility();

private:
    void Change();
};

} // namespace korvale
