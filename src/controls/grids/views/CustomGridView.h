#pragma once

// What the table, banded, card and chart views share: a model of their own, and a look that follows the skin.

#include "controls/grids/data/GridModel.h"
#include "controls/grids/views/GridLook.h"

#include <QWidget>

namespace korvale {

class TCustomGridView : public InvSkinSupport {
public:
    /// The data source, the columns and the rows.
    TGridModel& DataController() const { return *FModel; }

    /// The view as a widget.
    QWidget& Site() const { return FSite; }

    const TGridStyles& Styles() const { return FStyles; }
    void SetStyles(const TGridStyles& styles);
    const TGridLook& Look() const { return FLook; }
    void SetSkinInfo(const TnvSkinInfo& skinInfo) override;

protected:
    /// The descendant's constructor registers it with the skin manager.
    explicit TCustomGridView(QWidget& site);

    virtual void LookChanged();

    /// Says so in the middle of `area` while there are no rows.
    void PaintEmptyText(QWidget& area) const;

private:
    QWidget& FSite;
    std::unique_ptr<TGridModel> FModel = std::make_unique<TGridModel>();
    TGridStyles FStyles;
    TnvSkinInfo FSkinInfo;
    TGridLook FLook{FStyles, FSkinInfo};
};

} // namespace korvale
