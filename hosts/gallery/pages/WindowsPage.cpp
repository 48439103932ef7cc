// Labels and the dialog form.

#include "controls/labels/EditLabelHelper.h"
#include "controls/labels/Label.h"
#include "controls/ribbon/DialogForm.h"
#include "gallery/GalleryPage.h"
#include "platform/Literals.h"

#include <QDialogButtonBox>
#include <QSpinBox>

namespace korvale::gallery {

namespace {

void AddFontSamples(QWidget& section)
{
    using enum TnvSkinFontGroup;
    const std::pair<TnvSkinFontGroup, QString> samples[] = {
        {sfgHeader, u"Izdani računi"_s},
        {sfgCaptionMain, u"Račun 24-3000-000127"_s},
        {sfgHeaderSub, u"Podatki o kupcu"_s},
        {sfgLabel, u"Čebelarstvo Žužek, Šmartinska cesta 52, 1000 Ljubljana"_s},
    };
    auto* column = new QVBoxLayout(&section);
    for (const auto& [group, caption] : samples) {
        auto* label = new TnvcxLabel(caption);
        label->ConfigureFonts(group);
        column->addWidget(label);
    }
}

void AddLabelPositions(QWidget& section)
{
    using enum TnvcxLabelPosition;
    const std::pair<TnvcxLabelPosition, QString> samples[] = {
        {lpoLeft, u"Izvodov"_s}, {lpoAbove, u"Rok plačila"_s}, {lpoBelow, u"Rabat v %"_s}, {lpoRight, u"dni zamude"_s}};
    section.setFixedHeight(72);
    int left = 56;
    for (const auto& [position, caption] : samples) {
        auto* number = new QSpinBox(&section);
        number->setGeometry(std::exchange(left, left + 140), 24, 90, 23);
        number->setValue(1 + 7 * int(position));
        auto* helper = new TEditLabelHelper(number);
        helper->SetLabelPosition(position);
        helper->SetCaption(caption);
    }
}

void ShowDialogForm(QWidget* owner)
{
    TnvDialogForm form(owner);
    form.setWindowTitle(u"Zaključek blagajne"_s);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &form, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &form, &QDialog::reject);
    auto* column = new QVBoxLayout(&form.ClientArea());
    column->setContentsMargins(16, 16, 16, 12);
    column->setSpacing(16);
    column->addWidget(new TnvcxLabel(u"Danes je bilo izdanih 127 računov v skupnem znesku 8.412,60 €."_s));
    column->addWidget(buttons);
    form.ShowModal();
}

} // namespace

void BuildWindowsPage(TGalleryPage& page)
{
    AddFontSamples(page.AddSection(u"Pisave"_s));
    AddLabelPositions(page.AddSection(u"Položaj napisa"_s));
    page.AddSection(u"Okna"_s).hide();
    page.AddDialog(u"Pogovorno okno"_s, {u"dialog"_s, [&page] { ShowDialogForm(&page); }});
}

} // namespace korvale::gallery
