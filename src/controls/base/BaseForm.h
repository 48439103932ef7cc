#pragma once

// The forms that announce themselves, when created and when shown, through two process-wide hooks.
// The skin manager listens there.

#include "controls/base/Form.h"
#include "controls/skin/SkinInfo.h"

namespace korvale {

struct TFormHooks {
    std::function<void(QWidget* form)> FormCreated;
    std::function<void(QWidget* form)> FormShown;
};

TFormHooks& FormHooks();

class TnvBaseForm : public TForm {
    Q_OBJECT

public:
    using TForm::TForm;

protected:
    void DoCreate() override;
};

class TnvBaseFormSkinned : public TnvBaseForm, public InvSkinSupport {
    Q_OBJECT

public:
    using TnvBaseForm::TnvBaseForm;

    void SetSkinInfo(const TnvSkinInfo&) override { }
    bool DefaultSkinAdjusted() const { return FDefaultSkinAdjusted; }

protected:
    void DoShow() override;

private:
    bool FDefaultSkinAdjusted = false;
};

} // namespace korvale
