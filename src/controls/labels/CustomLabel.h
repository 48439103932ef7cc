#pragma once

// The base of the framework's labels: a plain-text caption in an edit style, which sizes itself and passes its
// accelerator on to a control.

#include "controls/base/EventGuard.h"
#include "controls/base/TypesConverter.h"
#include "controls/skin/EditStyle.h"
#include "controls/skin/SkinDefaults.h"

#include <QLabel>

namespace korvale {

class TCustomLabel : public TGuarded<QLabel>, public TStyledControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TCustomLabel(QWidget* parent = nullptr);

    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& caption);

    /// The control that the caption's accelerator focuses.
    QWidget* FocusControl() const { return buddy(); }
    void SetFocusControl(QWidget* control);

    /// Whether "&" marks an accelerator or is shown as it is.
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool show);

    bool AutoSize() const { return FAutoSize; }
    virtual void SetAutoSize(bool autoSize);

    /// An opaque label is filled with its style's colour, or else the window's.
    bool Transparent() const { return !autoFillBackground(); }
    void SetTransparent(bool transparent) { setAutoFillBackground(!transparent); }

    bool WordWrap() const { return wordWrap(); }
    void SetWordWrap(bool wrap);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    TTextLayout Layout() const { return TnvTypesConverter::DevAlignVertToVclLayout(FVertAlignment); }
    void SetLayout(TTextLayout layout);

    /// The normal style's font and text colour. Without a colour of its own the label has clWindowText.
    QFont Font() const { return Style().Font.value_or(font()); }
    void SetFont(const QFont& font);
    TColor TextColor() const { return Style().TextColor.value_or(clWindowText); }
    void SetTextColor(std::optional<TColor> color);

    /// Configures the label's font, and those of its styles, for a font group of the skin defaults.
    void ConfigureFonts(TnvSkinFontGroup group);

protected:
    void StyleChanged() override;
    void changeEvent(QEvent* event) override;

    /// The colour that the caption is painted in; nothing for the palette's.
    virtual std::optional<TColor> PaintedTextColor(const TEditStyle& style) const;

private:
    void ShowCaption();
    void FitToCaption();

    QString FCaption;
    TAlignment FAlignment = TAlignment::taLeftJustify;
    TEditVertAlignment FVertAlignment = TEditVertAlignment::taVCenter;
    bool FShowAccelChar = true;
    bool FAutoSize = true;
};

/// A caption without its accelerator marks: "&&" becomes "&", and a single "&" is dropped.
QString StripAccelerator(const QString& caption);

} // namespace korvale
