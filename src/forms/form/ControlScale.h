#pragma once

// Enlarges or shrinks the contents of a form.

class QWidget;

namespace korvale {

/// Scales the fonts of `container` and of all in it, the bounds of its controls, and their fixed and least sizes.
void ScaleControls(QWidget& container, int numerator, int denominator);

} // namespace korvale
