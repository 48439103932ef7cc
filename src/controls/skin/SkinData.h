#pragma once

// A skin: the colours and the corner radius that TSkinPainter paints with. docs/controls.md describes the text form.

#include <QByteArray>
#include <QColor>

#include <optional>

namespace korvale {

struct TSkinData {
    QColor Window; ///< Forms and panels.
    QColor Text;
    QColor DisabledText;
    QColor Content; ///< Editors, lists and pages.
    QColor AlternateContent; ///< Every other row.
    QColor Border;
    QColor Accent; ///< Focus, the active tab, links.
    QColor Selection;
    QColor SelectionText;
    QColor Button;
    QColor ButtonHot;
    QColor ButtonPressed;
    QColor ButtonText;
    QColor Header; ///< Column and group headers, tool bars.
    QColor HeaderText;
    QColor Caption; ///< A form's caption band.
    QColor CaptionText;
    int CornerRadius = 0;
};

/// Nothing for data in any other format, of a later version, or with a malformed value.
/// What the text leaves out is taken from the default skin.
std::optional<TSkinData> ParseSkin(const QByteArray& text);

/// The text of the skin that is built in.
QByteArray DefaultUserSkinData();

} // namespace korvale
