/*
 * Holds the Slovenian texts of grids and editors in a table, and installs the translator for Qt's
 * own texts. ControlText only looks a text up and can be called at any time;
 * TranslateGridEditorStrings needs an application object and does nothing before there is one.
 */
#include "controls/texts/ControlTexts.h"

#include "common/lib/Str.h"
#include "controls/texts/QtTranslator.h"

#include <QCoreApplication>
#include <QPointer>

namespace korvale {

namespace {

constexpr std::pair<QStringView, QStringView> Texts[] = {
    {u"Clear", u"Zbriši"},
    {u"Now", u"Zdaj"},
    {u"OK", u"Potrdi"},
    {u"Today", u"Danes"},
    {u"None selected", u"Ni izbranih"},
    {u"Invalid Date", u"Neveljaven datum"},
    {u"Click here to add a new row", u"Vnos novega zapisa"},
    {u"<No data to display>", u"<Ni podatkov>"},
    {u"Drag a column header here to group by that column", u"Povlecite sem stolpec za grupiranje po izbranem stolpcu"},
    {u"Confirm", u"Potrdi"},
    {u"Delete record?", u"Ste prepričani, da želite izbrisati zapis?"},
    {u"Delete all selected records?", u"Ali želite izbrisati vse zapise?"},
    {u"Sort Ascending", u"Uredi naraščajoče"},
    {u"Sort Descending", u"Uredi padajoče"},
    {u"Clear Sorting", u"Neurejeno"},
    {u"Group By This Field", u"Grupiraj po tem stolpcu"},
    {u"Remove from grouping", u"Odstrani iz grupiranja"},
    {u"Group By Box", u"Vrstica za grupiranje"},
    {u"Alignment", u"Poravnava"},
    {u"Align Left", u"Poravnaj levo"},
    {u"Align Right", u"Poravnaj desno"},
    {u"Align Center", u"Poravnaj sredinsko"},
    {u"Remove This Column", u"Odstrani ta stolpec"},
    {u"Field Chooser", u"Izbira stolpcev"},
    {u"Best Fit", u"Najboljše ujemanje"},
    {u"Best Fit (all columns)", u"Najboljše ujemanje (vsi stolpci)"},
    {u"Footer", u"Noga"},
    {u"Group Footers", u"Noga za grupo"},
    {u"Invalid input value", u"Neveljavna vrednost"},
};

} // namespace

// The match is exact, with case and punctuation: "Sort Ascending" is translated, but "sort
// ascending" comes back as it is.
QString ControlText(QStringView english)
{
    for (const auto& [source, slovenian] : Texts) {
        if (source == english)
            return slovenian.toString();
    }
    return english.toString();
}

void TranslateGridEditorStrings()
{
    // The application object owns the translator and deletes it with itself, which sets this
    // pointer to null. A later application object therefore gets a translator of its own, while
    // repeated calls under the same one return early.
    static QPointer<QTranslator> installed;
    if (installed || !QCoreApplication::instance())
        return;
    TnvStr::HookResourceString(TResourceString::rsMsgDlgConfirm, ControlText(u"Confirm"));
    installed = new TQtTranslator(QCoreApplication::instance());
    // Qt asks the translator installed last first, so this one goes before those already there.
    QCoreApplication::installTranslator(installed);
}

} // namespace korvale
