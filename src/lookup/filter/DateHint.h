#pragma once

// The note below the search text that tells how to search for part of a date. A click anywhere hides it, and one
// beside it still reaches the control there.

#include <QLabel>

namespace korvale {

class TVoDateHint : public QLabel {
public:
    /// It lies over the other controls of the editor's window.
    explicit TVoDateHint(QWidget& editor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Place();

    QWidget& FEditor;
};

} // namespace korvale
