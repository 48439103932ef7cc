#pragma once

// The label that stands alone on a form. While a skin is on it is transparent and keeps to the skin's label font.

#include "controls/base/ControlTypes.h"
#include "controls/labels/CustomLabel.h"
#include "controls/skin/SkinInfo.h"

namespace korvale {

class TnvcxLabel : public TCustomLabel, public InvSkinSupport, public TComponentFlags {
    Q_OBJECT

public:
    explicit TnvcxLabel(QWidget* parent = nullptr);
    explicit TnvcxLabel(const QString& caption, QWidget* parent = nullptr);

    void SetSkinInfo(const TnvSkinInfo& skinInfo) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TnvSkinInfo FSkinInfo;
};

} // namespace korvale
