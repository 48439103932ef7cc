#pragma once

// The component links that read and write their reference as a control or a form.

#include "common/classes/ComponentLink.h"
#include "controls/base/Form.h"

namespace korvale {

class TControlLink : public TComponentLink {
public:
    using TComponentLink::TComponentLink;

    QWidget* Control() const { return qobject_cast<QWidget*>(Component()); }
    void SetControl(QWidget* control) { SetComponent(control); }
};

class TWinControlLink : public TComponentLink {
public:
    using TComponentLink::TComponentLink;

    QWidget* WinControl() const { return qobject_cast<QWidget*>(Component()); }
    void SetWinControl(QWidget* control) { SetComponent(control); }
};

class TFormLink : public TComponentLink {
public:
    using TComponentLink::TComponentLink;

    TForm* Form() const { return qobject_cast<TForm*>(Component()); }
    void SetForm(TForm* form) { SetComponent(form); }
};

} // namespace korvale
