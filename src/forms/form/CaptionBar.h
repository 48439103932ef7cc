#pragma once

// The bar that stands in for a form's title bar: the icon, the caption, and the buttons for help, minimizing,
// maximizing and closing. The form is dragged by it.

#include "controls/buttons/Button.h"
#include "controls/labels/Label.h"
#include "controls/panels/Panel.h"

namespace korvale {

class TMainModalForm;
class TSkinPainter;

class TCaptionBar : public TnvcxPanel {
    Q_OBJECT

public:
    explicit TCaptionBar(TMainModalForm& form);

    // These set the bar's height and place its buttons, for a form with that client width.
    void Arrange(int clientWidth);
    void ArrangeForTouch(int clientWidth);

    /// In the skin's colours, or in greys without one.
    void ShowActive(bool isActive, const TSkinPainter* skin);
    /// The minimize and maximize buttons.
    void ShowSizeButtons(bool show);
    /// A null image gives the common icon.
    void SetIcon(const QImage& icon);

    TnvcxButton* const bIcon;
    TnvcxLabel* const lnvCaption;
    TnvcxButton* const bHelp;
    TnvcxButton* const bMinimize;
    TnvcxButton* const bMaximize;
    TnvcxButton* const bClose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void BindButtons();
    void PlaceButtons(int clientWidth, int barHeight, int buttonSize, int helpSize);
    void DrawGlyphs(const QColor& color);

    TMainModalForm& FForm;
    QColor FGlyphColor;
    bool FHasOwnIcon = false;
    bool FHasSkinTextColor = false;
    std::optional<TColor> FOwnTextColor; ///< The label's, while it has the skin's.
};

} // namespace korvale
