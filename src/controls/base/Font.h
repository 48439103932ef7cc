#pragma once

// The framework's view of a font (face name, styles, pitch, quality, signed height) over QFont.
// A font has no colour here: whoever needs one keeps a TColor beside it.

#include <QFont>

namespace korvale {

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)

enum class TFontPitch { fpDefault, fpVariable, fpFixed };
enum class TFontQuality { fqDefault, fqNonAntialiased, fqAntialiased, fqClearType };

/// The face that was asked for, whichever one stands in for it on this machine.
QString FontName(const QFont& font);

/// Asks for a face, with a stand-in of the same metrics for a machine that lacks it: Carlito for Calibri.
void SetFontName(QFont& font, const QString& name);

TFontStyles FontStyles(const QFont& font);
void SetFontStyles(QFont& font, TFontStyles styles);

void SetFontPitch(QFont& font, TFontPitch pitch);

TFontQuality FontQuality(const QFont& font);
void SetFontQuality(QFont& font, TFontQuality quality);

/// The height of the characters in pixels at 96 dots per inch, negated: -12 for 9 points.
int FontHeight(const QFont& font);

/// A negative height is that of the characters, a positive one that of the line. Zero changes nothing.
void SetFontHeight(QFont& font, int height);

} // namespace korvale
