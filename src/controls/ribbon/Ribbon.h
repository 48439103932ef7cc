#pragma once

// The caption band of a form without a title bar of the system's: it shows the form's icon and title, moves the form
// when it is dragged, and has the close box.

#include "controls/base/EventGuard.h"
#include "controls/ribbon/RibbonSkin.h"
#include "controls/skin/SkinInfo.h"

#include <QWidget>

namespace korvale {

enum class TnvFormType { nvftMain, nvftClient };

/// Works out the frame of a form whose caption is a ribbon.
struct TnvRibbonFormCaptionHelper {
    bool FIsDialog = false; ///< The frame is a dialog's, which cannot be dragged.

    /// The edges of `form` that a drag from `point` would move.
    Qt::Edges SizingEdgesAt(const QWidget& form, const QPoint& point) const;
};

class TnvRibbon : public TGuarded<QWidget>, public InvSkinSupport {
    Q_OBJECT

public:
    static constexpr int CaptionHeight = 24;

    explicit TnvRibbon(QWidget* parent = nullptr);

    TnvFormType SkinType() const { return FSkinType; }
    void SetSkinType(TnvFormType type);
    const TnvRibbonSkin& ColorScheme() const;

    /// Shown before the form's title.
    const QString& DocumentName() const { return FDocumentName; }
    void SetDocumentName(const QString& name);
    QString CaptionText() const;

    TnvRibbonFormCaptionHelper& CaptionHelper() { return FCaptionHelper; }
    QColor CaptionColor() const;
    QRect CloseBox() const;

    void SetSkinInfo(const TnvSkinInfo& skinInfo) override;
    QSize sizeHint() const override { return {160, CaptionHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QColor CaptionTextColor() const;
    void DrawIcon(QPainter& painter) const;
    void DrawCloseBox(QPainter& painter) const;

    TnvRibbonFormCaptionHelper FCaptionHelper;
    TnvSkinInfo FSkinInfo;
    QString FDocumentName;
    TnvFormType FSkinType = TnvFormType::nvftMain;
    bool FIsCloseHot = false;
    bool FIsClosePressed = false;
};

} // namespace korvale
