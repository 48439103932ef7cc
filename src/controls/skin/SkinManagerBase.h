#pragma once

// The state behind TnvSkinManager: who is registered, and whether the skin is on.

#include "controls/skin/EditStyle.h"
#include "controls/skin/SkinFormController.h"
#include "controls/skin/SkinInfo.h"

#include <QHash>
#include <QPalette>
#include <QStyle>

namespace korvale {

class TnvSkinManagerBase : public QObject {
    Q_OBJECT

public:
    explicit TnvSkinManagerBase(QObject* owner);

    bool Enabled() const { return FEnabled; }

    /// The message of the last exception that a control raised while it was restyled.
    const QString& LastErrorText() const { return FLastErrorText; }
    qsizetype RegisteredCount() const { return FControls.size(); }

Q_SIGNALS:
    /// After the skin was switched and all controls were told.
    void SkinChanged();

private:
    friend class TnvSkinManager;
    friend void EnableSkins(bool enabled);

    /// What is remembered about one control.
    struct TStyleMatch {
        bool IsSpecial = false;
        bool IsIgnored = false;
        QPointer<TEditStyleController> Controller;
        std::optional<QColor> Color; ///< A scroll box's own.
    };

    struct TPlainLook {
        QPointer<QStyle> Style;
        QPalette Palette;
    };

    TStyleMatch& Remember(QObject& control);
    TnvSkinInfo ReadSkinInfo(const QObject* component) const;
    void SetEnabled(bool enabled);
    void SetIgnored(QWidget& control, bool ignored);
    void SetApplicationLook(bool skinned);
    void Restyle(QObject& control);
    void RestyleAll();

    QHash<const QObject*, TStyleMatch> FControls;
    QList<QPointer<TSkinFormController>> FFormSkinControllers;
    TSkinFormController FFallbackController{nullptr};
    TnvSkinInfo FSkinInfo;
    std::optional<TPlainLook> FPlainLook; ///< What the application looked like, while the skin is on.
    QString FLastErrorText;
    bool FEnabled = false;
};

} // namespace korvale
