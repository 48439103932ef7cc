#pragma once

// The caption that a labelled editor owns and keeps beside itself.

#include "controls/base/ControlTypes.h"
#include "controls/labels/CustomLabel.h"
#include "controls/skin/SkinInfo.h"

namespace korvale {

enum class TEllipsisPosition { epNone, epPathEllipsis, epEndEllipsis, epWordEllipsis };

class TnvcxBoundLabel : public TCustomLabel, public InvSkinSupport {
    Q_OBJECT

public:
    /// Starts with the owner's name as its caption, and without a parent.
    explicit TnvcxBoundLabel(QWidget* owner = nullptr);

    /// Places the label beside its owner.
    void PositionLabel(TnvcxLabelPosition position, int spacing);

    /// The text colour. Painting puts the skin defaults' colour back.
    TColor Color() const { return TextColor(); }
    void SetColor(TColor color) { SetTextColor(color); }

    /// A bound label always sizes itself.
    void SetAutoSize(bool) override { TCustomLabel::SetAutoSize(true); }

    // Stored only.
    TEllipsisPosition EllipsisPosition() const { return FEllipsisPosition; }
    void SetEllipsisPosition(TEllipsisPosition position) { FEllipsisPosition = position; }
    int GlowSize() const { return FGlowSize; }
    void SetGlowSize(int size) { FGlowSize = size; }

    void SetSkinInfo(const TnvSkinInfo& skinInfo) override;

protected:
    std::optional<TColor> PaintedTextColor(const TEditStyle& style) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> FOwner;
    TEllipsisPosition FEllipsisPosition = TEllipsisPosition::epNone;
    int FGlowSize = 0;
    bool FIsSkinned = false;
};

} // namespace korvale
