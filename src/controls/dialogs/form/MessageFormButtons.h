#pragma once

// The buttons of the message form: which there are, and which of them Enter and Escape press.

#include "controls/dialogs/TaskDialog.h"

#include <QWidget>

namespace korvale {

class TMessageFormButtons {
public:
    /// Creates them on the form.
    TMessageFormButtons(TnvCustomTaskDialog& dialog, QWidget& form);

    const QWidgetList& Common() const { return FCommon; }
    const QWidgetList& Custom() const { return FCustom; }
    bool CustomAreLinks() const { return FCustomAreLinks; }

    /// Null if there is none.
    QWidget* Default() const { return FDefault; }

    /// As TnvCustomTaskDialog::ClickButton numbers them; null if there is none.
    QWidget* Find(int buttonID) const;

    /// Of the common buttons and then the custom ones, unless those are command links.
    const QStringList& PushButtonCaptions() const { return FPushButtonCaptions; }

private:
    void AddCommonButtons();
    void AddCustomButton(int index);
    QWidget* CreatePushButton(const QString& caption, TModalResult result);
    QWidget* CreateCommandLink(const QString& caption, TModalResult result) const;
    QWidget* FirstOf(std::initializer_list<TModalResult> results) const;
    QWidget* ChooseDefault() const;
    QWidget* ChooseCancel() const;

    TnvCustomTaskDialog& FDialog;
    QWidget& FForm;
    const bool FCustomAreLinks;
    QWidgetList FCommon;
    QWidgetList FCustom;
    QStringList FPushButtonCaptions;
    QWidget* FDefault = nullptr;
};

} // namespace korvale
