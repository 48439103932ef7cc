#pragma once

// The message form's own title bar: the product's icon, the form's title and a close button. It drags the form.

#include "controls/panels/Panel.h"

namespace korvale {

class TnvcxButton;
class TnvcxLabel;

class TMessageCaption : public TnvcxPanel {
    Q_OBJECT

public:
    static constexpr int Height = 28;

    explicit TMessageCaption(TForm& form);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TnvcxLabel* FTitle;
    TnvcxButton* FCloseButton;
};

} // namespace korvale
