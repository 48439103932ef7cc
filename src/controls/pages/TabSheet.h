#pragma once

// A page of the page control. Its frame takes no room, so a layout on it needs margins of its own.

#include "controls/base/EventGuard.h"
#include "controls/pages/TabPainter.h"
#include "controls/skin/SkinInfo.h"

#include <QWidget>

namespace korvale {

class TnvcxPageControl;

class TnvcxTabSheet : public TGuarded<QWidget>, public InvSkinSupport {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    /// `owner` stays the sheet's owner whichever page control shows it.
    explicit TnvcxTabSheet(QObject* owner = nullptr);

    TnvcxPageControl* PageControl() const;

    /// Joins a page control as its last page; null leaves the present one.
    void SetPageControl(TnvcxPageControl* pages);

    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool visible);

    void SetSkinInfo(const TnvSkinInfo& skinInfo) override { FSkinInfo = skinInfo; }

    TColor Color = TabSheetColor;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateTab();
    void PaintFrame(QPainter& painter) const;

    QString FCaption;
    TnvSkinInfo FSkinInfo;
    bool FTabVisible = true;
};

} // namespace korvale
