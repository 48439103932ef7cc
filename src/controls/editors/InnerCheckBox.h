#pragma once

// The widget inside a check box. It arranges and paints mark and caption, and leaves the change of state to the editor.

#include <QCheckBox>

namespace korvale {

class TnvcxCustomCheckBox;

class TInnerCheckBox : public QCheckBox {
public:
    explicit TInnerCheckBox(TnvcxCustomCheckBox& editor);

    /// With the caption unwrapped.
    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void nextCheckState() override;
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }
    void paintEvent(QPaintEvent* event) override;

private:
    QSize MarkSize() const;
    int CaptionLeft() const;
    int CaptionFlags() const;
    QSize CaptionSize(int room) const;
    void PaintCaption(QPainter& painter, const QStyleOptionButton& look) const;

    TnvcxCustomCheckBox& FEditor;
};

} // namespace korvale
