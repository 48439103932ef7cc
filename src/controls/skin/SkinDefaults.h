#pragma once

// The default colours and fonts of a product line's colour scheme. Every control that needs one reads SkinDefaults().

#include "controls/base/Color.h"
#include "controls/base/Font.h"

class QWidget;

namespace korvale {

enum class TnvSkinScheme { scsUnknown, scsSV, scsGM, scsJQ, scsZD };
enum class TnvSkinFontGroup {
    sfgNormal,
    sfgLabel,
    sfgHeader,
    sfgHeaderSub,
    sfgEdit,
    sfgCaption,
    sfgCaptionMain,
    sfgButton
};

struct TnvSkinDefaults {
    TnvSkinScheme FSkinScheme = TnvSkinScheme::scsUnknown;

    TColor FColorSurfaceBackground = 0xE6E4E3;
    TColor FColorBackgroundPanels = 0xFFFFFF;
    TColor FColorLookupHeader = 0x60D0FE;
    TColor FColorGridHeaderFont = 0x000000;
    TColor FColorGridRowSelected = 0xBBE9FF;
    TColor FColorGridRowOdd = 0xF4F2F0;
    TColor FColorGridRowEven = 0xE6E4E3;
    TColor FColorGridRowFont = 0x000000;
    TColor FColorRowGroup = 0xFFFFFF;
    TColor FColorRowGroupData = 0xD6D0C9;

    QString FFontName = QStringLiteral("Calibri");
    QString FFontNameHeader = FFontName;
    QString FFontNameEdit = FFontName;
    QString FFontNameCaption = FFontName;
    int FFontSize = 9;
    int FFontSizeHeader = 12;
    int FFontSizeEdit = 9;
    int FFontSizeCaption = 9;
    int FFontSizeCaptionMain = 10;
    TFontStyles FFontStyle = {};
    TFontStyles FFontStyleHeader = fsBold;
    TFontStyles FFontStyleEdit = {};
    TFontStyles FFontStyleCaption = fsBold;

    int FHeightControlEdit = 24;
    int FHeightControlButton = 24;
    int FDistanceLeftHeaderCaption = 8;
    TFontQuality FFontQuality = TFontQuality::fqClearType;
    TFontPitch FFontPitch = TFontPitch::fpDefault;

    /// Sets every field. A scheme that is not one of the five keeps the three colours that depend on the scheme.
    void Initialize(TnvSkinScheme scheme);
    void Clear() { Initialize(TnvSkinScheme::scsUnknown); }

    /// Sets the group's face, size, pitch and quality, and for headers the style. Does nothing without a font.
    void ConfigureFont(QFont* font, TnvSkinFontGroup group) const;

    /// Sets the normal face and the group's pitch and quality, but neither size nor style.
    void ConfigureFontData(QFont& font, TnvSkinFontGroup group) const;

    void ConfigureControl(QWidget* control, TnvSkinFontGroup group) const;
    void ConfigureControlFont(QWidget* control, QFont* font, TnvSkinFontGroup group) const;

    /// `font` as ConfigureFont would leave it.
    QFont Font(TnvSkinFontGroup group, QFont font = {}) const;
};

TnvSkinDefaults& SkinDefaults();

} // namespace korvale
