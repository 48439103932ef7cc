#pragma once

// The caption beside a lookup combo box: its settings, and the label that shows them.

#include "controls/labels/CustomLabel.h"
#include "controls/labels/TravellingLabel.h"

namespace korvale {

class TVoCustomLookupComboBox;

enum class TVoEditLabelPosition { elpLeft, elpAbove, elpRight, elpBelow };

/// Always as large as its caption.
class TVocxLabel : public TCustomLabel {
    Q_OBJECT

public:
    explicit TVocxLabel(QWidget* parent = nullptr);

    void SetAutoSize(bool) override { TCustomLabel::SetAutoSize(true); }
};

class TVoEditLabel {
public:
    explicit TVoEditLabel(TVoCustomLookupComboBox& comboBox);

    /// Copies all but ParentFont.
    void Assign(const TVoEditLabel& source);

    const QString& Caption() const { return FSettings.Caption; }
    void SetCaption(const QString& caption) { Change(FSettings.Caption, caption); }

    /// Of the text; clNone for the usual one.
    TColor Color() const { return FSettings.Color; }
    void SetColor(TColor color) { Change(FSettings.Color, color); }

    const QFont& Font() const { return FSettings.Font; }
    /// Ends ParentFont.
    void SetFont(const QFont& font);

    /// Whether the font is that of the combo box's parent.
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool parentFont);

    TVoEditLabelPosition Position() const { return FSettings.Position; }
    void SetPosition(TVoEditLabelPosition position) { Change(FSettings.Position, position); }
    int Spacing() const { return FSettings.Spacing; }
    void SetSpacing(int spacing) { Change(FSettings.Spacing, spacing); }
    bool Transparent() const { return FSettings.Transparent; }
    void SetTransparent(bool transparent) { Change(FSettings.Transparent, transparent); }
    bool Visible() const { return FSettings.Visible; }
    void SetVisible(bool visible);

    // These two are kept for the host's form templates, and have no effect on the label.
    bool AutoSize() const { return FSettings.AutoSize; }
    void SetAutoSize(bool autoSize) { Change(FSettings.AutoSize, autoSize); }
    int Size() const { return FSettings.Size; }
    void SetSize(int size) { Change(FSettings.Size, std::max(0, size)); }

    /// Null until the label is first laid out while visible, and once somebody else has freed it.
    TVocxLabel* Control() const { return static_cast<TVocxLabel*>(FLabel.Label()); }

    /// Creates, configures and places the label.
    void LayOut();

    /// The combo box has another parent.
    void ParentChanged();

private:
    struct TSettings {
        QString Caption;
        TColor Color = clNone;
        QFont Font = SkinDefaults().Font(TnvSkinFontGroup::sfgLabel);
        TVoEditLabelPosition Position = TVoEditLabelPosition::elpLeft;
        int Spacing = 3;
        int Size = 0;
        bool AutoSize = true;
        bool Transparent = true;
        bool Visible = true;
    };

    template <typename T>
    void Change(T& setting, const T& value)
    {
        if (std::exchange(setting, value) != value)
            Changed();
    }
    void Changed();
    void TakeParentFont();

    TVoCustomLookupComboBox& FComboBox;
    TSettings FSettings;
    TTravellingLabel FLabel;
    bool FParentFont = false;
};

} // namespace korvale
