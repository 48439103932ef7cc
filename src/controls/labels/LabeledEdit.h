#pragma once

// What makes any editor a labelled one: derive from the editor and then from this.

#include "controls/labels/BoundLabel.h"
#include "controls/labels/TravellingLabel.h"

namespace korvale {

class TLabeledEdit : public TComponentFlags {
public:
    /// Also registers the editor for the shared edit style.
    explicit TLabeledEdit(QWidget& editor);
    virtual ~TLabeledEdit() = default;

    /// Null once somebody else has freed it.
    TnvcxBoundLabel* EditLabel() const { return static_cast<TnvcxBoundLabel*>(FLabel.Label()); }

    /// The editor's name until it is set.
    QString Caption() const;
    void SetCaption(const QString& caption);

    /// A new position shows at the next change of bounds, caption or spacing.
    TnvcxLabelPosition LabelPosition() const { return FLabel.Placement().Position; }
    void SetLabelPosition(TnvcxLabelPosition position) { FLabel.Placement().Position = position; }

    int LabelSpacing() const { return FLabel.Placement().Spacing; }
    void SetLabelSpacing(int spacing);

    bool LabelVisible() const { return FLabel.IsWanted(); }
    void SetLabelVisible(bool visible) { FLabel.SetWanted(visible); }

    /// Creates the label if there is none.
    void SetupInternalLabel();

private:
    QWidget& FEditor;
    TTravellingLabel FLabel;
    QMetaObject::Connection FCaptionFollowsName;
};

} // namespace korvale
