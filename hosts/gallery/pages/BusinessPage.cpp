// A small business program, made only of what a host supplies.

#include "controls/labels/Label.h"
#include "forms/factory/AllFactories.h"
#include "forms/form/FormCommands.h"
#include "gallery/GalleryPage.h"
#include "gallery/Host.h"
#include "gallery/business/BusinessWindow.h"
#include "platform/Exception.h"

namespace korvale::gallery {

namespace {

// Opens the program and asks for the one form that the user is denied. The EAbort ends here, since
// it only says that the action was called off.
void ShowDenial()
{
    TSalesFactory& factory = OpenBusinessWindow(TArrangement::Tabs);
    try {
        factory.OpenPayroll();
    } catch (const EAbort&) {
        // The message has been shown.
    }
}

// Plays the whole round trip without a click. The active form is invoice 24-101, and its panel
// serves as the return control, so the choice will go to that invoice.
void ReturnCustomer()
{
    TSalesFactory& factory = OpenBusinessWindow(TArrangement::Tabs);
    const TFormsManagerSupport& forms = AllFactories().FormsManager();
    factory.OpenPartners(forms.ActiveForm()->nvMainPanel, u"KRAS"_s);
    // By now the partners form is the active one. Its action sends the selected subject, KRAS if
    // it was found, and closes the form, which leaves the invoice with the new customer.
    forms.ActiveForm()->alCommon->Action(u"mnuReturnValueClose").Execute();
}

} // namespace

void BuildBusinessPage(TGalleryPage& page)
{
    auto* text = new QVBoxLayout(&page.AddSection(u"Poslovni program"_s));
    text->setContentsMargins({});
    // Returns before a scene is added, so without the data the page is saved as a single picture.
    if (!HasSampleData()) {
        text->addWidget(new TnvcxLabel(u"Program potrebuje vzorčno bazo, ki je v tej izdaji ni."_s));
        return;
    }
    for (const QString& line : {u"Uporabnik Bor lahko odpre račune in subjekte, plač pa ne."_s,
             u"Obrazec s subjekti je en sam. Gumb »Izberi...« na računu mu pošlje kupca, on pa vrne izbranega."_s}) {
        text->addWidget(new TnvcxLabel(line));
    }
    page.AddDialog(u"V zavihkih"_s, {u"tabs"_s, [] { OpenBusinessWindow(TArrangement::Tabs); }});
    page.AddDialog(u"Na namizju"_s, {u"tiles"_s, [] { OpenBusinessWindow(TArrangement::Tiles); }});
    page.AddDialog(u"V oknu MDI"_s, {u"mdi"_s, [] { OpenBusinessWindow(TArrangement::MDI); }});
    page.AddPopup({u"denied"_s, ShowDenial});
    page.AddPopup({u"returned"_s, ReturnCustomer});
}

} // namespace korvale::gallery
