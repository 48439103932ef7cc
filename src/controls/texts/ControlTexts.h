#pragma once

// The Slovenian texts of grids and editors, and of Qt's own dialogs and menus. They are compiled in,
// so a static build needs no translation files.

#include <QString>

namespace korvale {

/// The Slovenian form of a grid's or an editor's English text, such as "Sort Ascending"; any other text as it is.
QString ControlText(QStringView english);

/// Makes Qt's own dialogs and context menus Slovenian, once for each application object.
/// The texts of a host that is itself a Qt program are left alone.
void TranslateGridEditorStrings();

} // namespace korvale
