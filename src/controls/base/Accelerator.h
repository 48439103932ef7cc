#pragma once

// The letter that "&" marks in a control's caption. With Alt it reaches the control as a shortcut event from anywhere
// in the window; alone it does so as a dialog key, when the focused control has no use for it.

#include <QString>

class QEvent;
class QKeyEvent;
class QWidget;

namespace korvale {

class TAccelerator {
public:
    explicit TAccelerator(QWidget& control);

    /// A caption without a mark leaves the control without an accelerator.
    void SetCaption(const QString& caption);

    bool IsShortcut(const QEvent& event) const;
    bool IsDialogKey(const QKeyEvent& key) const;

private:
    QWidget& FControl;
    int FKey = 0;
    int FShortcut = 0;
};

} // namespace korvale
