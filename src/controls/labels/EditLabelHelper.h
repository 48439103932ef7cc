#pragma once

// Gives any control a plain label, which exists while it has a caption.

#include "controls/labels/CustomLabel.h"
#include "controls/labels/TravellingLabel.h"

namespace korvale {

class TEditLabelHelper : public QObject {
    Q_OBJECT

public:
    /// The owner is the control. Throws if it is not one.
    explicit TEditLabelHelper(QObject* owner);

    /// Null without a caption.
    TCustomLabel* EditLabel() const { return static_cast<TCustomLabel*>(FLabel.Label()); }

    QString Caption() const;
    void SetCaption(const QString& caption);

    TnvcxLabelPosition LabelPosition() const { return FLabel.Placement().Position; }
    void SetLabelPosition(TnvcxLabelPosition position);
    int LabelSpacing() const { return FLabel.Placement().Spacing; }
    void SetLabelSpacing(int spacing);

    /// Creates the label if there is none, and places it. The control's own changes need no call: they are followed.
    void EditLabelChanged();

private:
    QWidget& FControl;
    TTravellingLabel FLabel;
};

} // namespace korvale
