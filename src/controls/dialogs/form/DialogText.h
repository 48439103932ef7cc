#pragma once

// A block of wrapped text on the message form, plain or markup. Given less height than it needs, it scrolls.

#include "controls/base/EventGuard.h"

#include <QScrollArea>

namespace korvale {

class TDialogText : public TGuarded<QScrollArea> {
    Q_OBJECT

public:
    TDialogText(const QString& name, QWidget* parent);

    const QString& Text() const { return FText; }
    void SetText(const QString& text, bool isMarkup);

    /// The room that the text takes when it is wrapped at `width`.
    QSize TextSize(int width) const;

    /// Wraps the text at `width` and returns the size that the block is to get.
    QSize Fit(int width, int maxHeight);

    std::function<void(const QString& href)> OnLinkClick;

private:
    class TSheet;

    QString FText;
    TSheet* FSheet;
};

} // namespace korvale
