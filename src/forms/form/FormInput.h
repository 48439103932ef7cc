#pragma once

// Shows a form the input of its controls before they have it: a key goes to KeyDown, and a click activates a form that
// is no window of its own. One instance watches the whole application.

#include <QObject>

class QWidget;

namespace korvale {

class TFormInput : public QObject {
public:
    TFormInput();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void MouseActivate(QWidget& clicked);
    static bool PreviewKey(QWidget& receiver, QEvent& key);
};

} // namespace korvale
