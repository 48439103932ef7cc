#pragma once

// The menu of the control button, which all lookup combo boxes share: how typed text matches, and what the data
// source is.

#include <QMenu>
#include <QPointer>

namespace korvale {

class TVoCustomLookupComboBox;

class TVoControlMenu : public QMenu {
public:
    TVoControlMenu();

    /// Opens below the combo box, and returns at once.
    void PopUpFor(TVoCustomLookupComboBox& comboBox);

private:
    QAction* AddOption(const QString& caption);
    void ControlMenuClick(const QAction* item);

    QPointer<TVoCustomLookupComboBox> FComboBox;
    QAction* FMatchBeginning;
    QAction* FMatchAnywhere;
    QAction* FHighlight;
    QAction* FShowSource;
    QAction* FFreeEntry;
};

} // namespace korvale
