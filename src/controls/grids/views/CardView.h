#pragma once

// Records as cards, each with a line for every visible column.

#include "controls/base/EventGuard.h"
#include "controls/grids/views/CustomGridView.h"
#include "controls/grids/views/FocusLink.h"

#include <QListView>

namespace korvale {

class TnvcxGridDBCardView : public TGuarded<QListView>, public TCustomGridView {
    Q_OBJECT

public:
    explicit TnvcxGridDBCardView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TFocusLink FFocusLink;
};

} // namespace korvale
