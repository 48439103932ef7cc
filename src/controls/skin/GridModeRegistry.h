#pragma once

// Which grid views work in grid mode. A view is known by its owner's name and its own, so the choice outlives the form.

#include <QObject>
#include <QSet>
#include <QString>

namespace korvale {

class TdummyObj {
public:
    /// Adds the view if its property "GridMode" is true.
    void SaveGridModeSetting(const QObject& view);

    QSet<QString> FGridModeGrids;
};

TdummyObj& GridModeRegistry();

bool IsGridModeView(const QObject& view);

/// Does nothing for a view without an owner.
void SetGridModeView(const QObject& view, bool isOn);

} // namespace korvale
