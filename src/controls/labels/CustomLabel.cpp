#include "controls/labels/CustomLabel.h"

#include "platform/Literals.h"

namespace korvale {

TCustomLabel::TCustomLabel(QWidget* parent)
    : TGuarded(parent)
{
    setTextFormat(Qt::PlainText);
    FitToCaption();
}

void TCustomLabel::SetCaption(const QString& caption)
{
    FCaption = caption;
    ShowCaption();
}

void TCustomLabel::SetFocusControl(QWidget* control)
{
    setBuddy(control);
    ShowCaption();
}

void TCustomLabel::SetShowAccelChar(bool show)
{
    FShowAccelChar = show;
    ShowCaption();
}

void TCustomLabel::SetAutoSize(bool autoSize)
{
    FAutoSize = autoSize;
    FitToCaption();
}

void TCustomLabel::SetWordWrap(bool wrap)
{
    setWordWrap(wrap);
    FitToCaption();
}

void TCustomLabel::SetAlignment(TAlignment alignment)
{
    FAlignment = alignment;
    setAlignment(ToQtAlignment(FAlignment) | ToQtAlignment(FVertAlignment));
}

void TCustomLabel::SetLayout(TTextLayout layout)
{
    FVertAlignment = TnvTypesConverter::VclLayoutToDevAlignVert(layout);
    SetAlignment(FAlignment);
}

void TCustomLabel::SetFont(const QFont& font)
{
    TEditStyle style = Style();
    style.Font = font;
    SetStyle(TEditState::esNormal, style);
}

void TCustomLabel::SetTextColor(std::optional<TColor> color)
{
    TEditStyle style = Style();
    style.TextColor = color;
    SetStyle(TEditState::esNormal, style);
}

void TCustomLabel::ConfigureFonts(TnvSkinFontGroup group)
{
    SkinDefaults().ConfigureControl(this, group);
    for (const TEditState state : AllEditStates) {
        TEditStyle style = Style(state);
        if (style.Font) {
            SkinDefaults().ConfigureFont(&*style.Font, group);
            SetStyle(state, style);
        }
    }
}

std::optional<TColor> TCustomLabel::PaintedTextColor(const TEditStyle& style) const
{
    return isEnabled() ? style.TextColor : Style(TEditState::esDisabled).TextColor;
}

void TCustomLabel::StyleChanged()
{
    const TEditStyle style = EffectiveStyle(isEnabled() ? TEditState::esNormal : TEditState::esDisabled);
    QPalette colors;
    if (const std::optional<TColor> textColor = PaintedTextColor(style))
        colors.setColor(QPalette::WindowText, ToQColor(*textColor));
    if (style.Color)
        colors.setColor(QPalette::Window, ToQColor(*style.Color));
    setPalette(colors);
    if (style.Font)
        setFont(*style.Font);
}

void TCustomLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        StyleChanged();
    else if (event->type() == QEvent::FontChange)
        FitToCaption();
}

void TCustomLabel::ShowCaption()
{
    // QLabel looks for an accelerator exactly when it has a buddy.
    if (FShowAccelChar)
        setText(buddy() ? FCaption : StripAccelerator(FCaption));
    else
        setText(buddy() ? QString(FCaption).replace(u'&', u"&&"_s) : FCaption);
    FitToCaption();
}

void TCustomLabel::FitToCaption()
{
    if (FAutoSize)
        resize(wordWrap() ? QSize(width(), heightForWidth(width())) : sizeHint());
}

QString StripAccelerator(const QString& caption)
{
    QString plain = caption;
    for (qsizetype mark = plain.indexOf(u'&'); mark >= 0; mark = plain.indexOf(u'&', mark + 1))
        plain.remove(mark, 1);
    return plain;
}

} // namespace korvale
