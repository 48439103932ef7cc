// The message dialog, the input box, the task dialog and its markup.

#include "controls/dialogs/InputBox.h"
#include "controls/dialogs/MessageDialog.h"
#include "controls/dialogs/TaskDialog.h"
#include "controls/dialogs/form/DialogText.h"
#include "gallery/GalleryPage.h"
#include "platform/Literals.h"

#include <QApplication>
#include <QProgressBar>

namespace korvale::gallery {

namespace {

using enum TMsgDlgBtn;
using enum TMsgDlgType;

// The lambda runs long after this call has returned, so it copies the texts, buttons and extras.
// Each opening starts again from the same copies.
void AddMessage(TGalleryPage& page, const QString& caption, const QString& name, const QString& text, TMsgDlgType type,
    TMsgDlgButtons buttons, const TMessageExtras& extras = {})
{
    page.AddDialog(caption, {name, [=] { ShowMessageDialog(text, type, buttons, extras); }});
}

void AddMessages(TGalleryPage& page)
{
    AddMessage(page, u"Informacija"_s, u"information"_s, u"Račun je davčno potrjen."_s, mtInformation, mbOK);
    AddMessage(page, u"Potrditev"_s, u"confirmation"_s, u"Račun 24-3000-000127 je že natisnjen. Ga natisnem znova?"_s,
        mtConfirmation, mbYes | mbNo | mbCancel | mbAll | mbNoToAll | mbYesToAll);
    AddMessage(page, u"Opozorilo"_s, u"warning"_s, u"Digitalno potrdilo poteče čez 14 dni."_s, mtWarning, mbOK,
        {.VerifyText = u"Tega opozorila ne prikaži več, dokler do poteka potrdila ne ostanejo le še trije dnevi"_s});

    const QString details = u"S005: Davčna številka v sporočilu ni enaka davčni številki iz digitalnega potrdila.\r\n"
                            u"Poslovni prostor: PP1, naprava: B2"_s;
    // The same two lines of details serve as the separate details and as the expandable text.
    AddMessage(page, u"Napaka"_s, u"error"_s, u"Računa ni bilo mogoče davčno potrditi."_s, mtError, mbRetry | mbCancel,
        {.DetailButtons = dbSave | dbShow,
            .Details = details,
            .ExpandedText = details,
            .ExtraButtons = ebSendToSupport,
            .Options = doExpandedDefault});

    // Makes 150 numbered lines, each ended by a line break, far more than a dialog can show at its
    // natural height.
    QString longText;
    for (int number = 1; number <= 150; ++number)
        longText += u"Račun št. %1 nima zaščitne oznake izdajatelja.\r\n"_s.arg(number);
    AddMessage(page, u"Dolgo sporočilo"_s, u"long"_s, longText, mtWarning, mbOK);
    // The box is a temporary that lives until Execute() returns, and the text typed into it is
    // dropped.
    page.AddDialog(u"Vnos"_s,
        {u"input"_s,
            [] { TnvInputBox(nullptr, u"Nov poslovni prostor"_s, u"Oznaka prostora:"_s, u"PP2"_s).Execute(); }});
}

// Shows one and the same dialog in the given button style, so the three scenes that call it differ
// in nothing else. The native dialog is ruled out, since these styles and the pictures concern the
// program's own form.
void ShowCommandLinks(TTDButtonStyle style)
{
    TnvCustomTaskDialog dialog;
    dialog.NonNativeDialog = TNonNativeDialog::nndAlways;
    dialog.ButtonStyle = style;
    dialog.Title = u"Davčno potrjevanje"_s;
    dialog.Icon = TTaskDialogIcon::tiShield;
    dialog.Options = doCommandLinks | doHyperlinks | doAllowDialogCancel;
    dialog.SetInstruction(u"Strežnik finančne uprave se ne odziva."_s);
    dialog.SetContent(u"Račun lahko izdate <b>brez potrditve</b> in ga pošljete pozneje."_s);
    // The doubled backslash leaves a backslash and an n in the string, which part the title of a
    // link from the note under it. The third link has no such mark and so only a title. An
    // ampersand marks the access key.
    dialog.CustomButtons = {u"Poskusi &znova\\nPovezava se vzpostavi še enkrat."_s,
        u"&Izdaj brez potrditve\\nRačun dobi samo zaščitno oznako."_s, u"Shrani kot &osnutek"_s};
    dialog.DefaultButton = mrFirstCustom;
    dialog.CommonButtons = cbCancel;
    dialog.FooterIcon = TTaskDialogFooterIcon::tfiInformation;
    dialog.SetFooter(u"Več o tem piše v <a href=\"navodila\">navodilih za blagajnike</a>."_s);
    // Changes the footer while the dialog is open. Capturing the dialog by reference is sound
    // because Execute() does not return before it closes, and the dialog outlives that call.
    dialog.OnDialogHyperlinkClick = [&](const QString&) { dialog.SetFooter(u"Račun pošljite v dveh dneh."_s); };
    dialog.Execute();
}

void ShowProgress()
{
    TnvCustomTaskDialog dialog;
    dialog.NonNativeDialog = TNonNativeDialog::nndAlways;
    dialog.Title = u"Naknadno potrjevanje"_s;
    dialog.Icon = TTaskDialogIcon::tiInformation;
    dialog.Options = doProgressBar | doVerifyChecked | doAllowDialogCancel;
    dialog.SetInstruction(u"Pošiljam nepotrjene račune"_s);
    dialog.SetContent(u"Kaj naj se zgodi z računom, ki ga strežnik zavrne?"_s);
    dialog.RadioButtons = {u"Preskoči ga"_s, u"Ustavi pošiljanje"_s, u"Vsakič vprašaj"_s};
    dialog.SetExpandedText(u"Na vrsti je 42 računov blagajne B2."_s);
    dialog.CollapsControlText = u"&Več"_s;
    dialog.ExpandControlText = u"&Manj"_s;
    dialog.VerificationText = u"Na koncu natisni poročilo"_s;
    dialog.CommonButtons = cbClose;
    // The counter lives inside the lambda, hence mutable. It starts at 40, so the first call
    // reports 41, the sixtieth 100, and the next one 101 % 101 = 0, after which the bar fills
    // again. It runs until the user closes the dialog.
    dialog.OnDialogProgress = [sent = 40](
                                  int& position, TTaskDialogProgressState&) mutable { position = ++sent % 101; };
    dialog.Execute();
}

// Tells the screenshots when the progress dialog is worth a picture: once the bar has left zero,
// that is, after OnDialogProgress has been called. Without a modal window, or without a bar in it,
// the answer is simply not yet.
bool HasProgressed()
{
    const QWidget* form = QApplication::activeModalWidget();
    const auto* bar = form ? form->findChild<QProgressBar*>() : nullptr;
    return bar && bar->value() > 0;
}

void AddTaskDialogs(TGalleryPage& page)
{
    using enum TTDButtonStyle;
    page.AddDialog(u"Ukazi"_s, {u"links"_s, [] { ShowCommandLinks(bsNorvane); }});
    page.AddDialog(u"Ukazi, široko"_s, {u"links-wide"_s, [] { ShowCommandLinks(bsZEPHNorvane); }});
    page.AddDialog(u"Ukazi, preprosto"_s, {u"links-plain"_s, [] { ShowCommandLinks(bsOldDefault); }});
    // The only scene here with a readiness check. The others count as ready as soon as their
    // window is visible.
    page.AddDialog(u"Napredek in izbira"_s, {u"progress"_s, ShowProgress, HasProgressed});
}

// One text that uses the markup broadly: gradients, indents, inline styles, entities, an image,
// nested lists, tab positions and rotated text. Some list items are left unclosed, so the sample
// also depends on the parser ending an item where the next one starts.
void AddMarkupSample(QWidget& section)
{
    auto* sample = new TDialogText(u"Markup"_s, &section);
    sample->SetText(
        u"<body bgcolor=\"clwhite\" bgcolorto=\"#E8EEF4\" dir=\"v\">"
        "<p align=\"center\" bgcolor=\"#FED060\" bgcolorto=\"clwhite\"><font size=\"4\"><b>Zaključek "
        "blagajne</b></font></p>"
        "<p indent=\"8\">Besedilo je lahko <b>krepko</b>, <i>ležeče</i>, <u>podčrtano</u>, <s>prečrtano</s>, "
        "<font color=\"clgreen\">v barvi</font>, <hi>poudarjeno</hi>, <blink>opozorilno</blink>, <shad>s senco</shad> "
        "ali <e>napačno zapisno</e>. Ima lahko <a href=\"pomoc\">povezavo</a>, indekse (CO<sub>2</sub>, "
        "m<sup>2</sup>), "
        "znake &euro; &permil; &sect; &copy; &amp; in slike <img src=\"SSYS:racun.txt\" align=\"middle\">.</p>"
        "<ul><li>Gotovina<ind x=\"220\">3.120,40 &euro;<li>Kartice<ind x=\"220\">5.292,20 &euro;"
        "<ul><li>debetne<li>kreditne</ul></ul><hr>"
        "<p align=\"right\"><font size=\"3\">Skupaj <b>8.412,60 &euro;</b></font>&nbsp;&nbsp;</p>"
        "<br><ofs x=\"40\"><font size=\"3\" color=\"clred\"><r a=\"12\">PLAČANO</r></font></ofs>"_s,
        true);
    // Measured after SetText(), because the size follows from the text within the given 560 by
    // 400. Fixing it keeps the layout from stretching the sample.
    sample->setFixedSize(sample->Fit(560, 400));
    (new QVBoxLayout(&section))->addWidget(sample);
}

} // namespace

void BuildDialogsPage(TGalleryPage& page)
{
    // Nothing is laid out in the widget that AddSection() returns, so it is hidden. The dialogs
    // are added through the page itself, which is why each group of them directly follows its
    // section.
    page.AddSection(u"Sporočila"_s).hide();
    AddMessages(page);
    page.AddSection(u"Okna z opravili"_s).hide();
    AddTaskDialogs(page);
    AddMarkupSample(page.AddSection(u"Oblikovano besedilo"_s));
}

} // namespace korvale::gallery
