/*
 * Answers Qt's requests for the texts of its own widget classes from a compiled table. Qt passes
 * the class name as the context together with the English text; the context is checked first, then
 * the English loses its accelerator mark and is looked up. The Slovenian text brings its own mark,
 * which is kept only if the English had one. When there is no answer, the null string makes Qt go
 * on to the next translator and in the end to the English text. Nothing is stored between calls.
 */
#include "controls/texts/QtTranslator.h"

#include <string_view>

namespace korvale {

namespace {

// The English texts stand without their accelerators, which differ from one Qt class to the next.
constexpr std::pair<std::string_view, QStringView> Texts[] = {
    // Standard buttons
    {"OK", u"V &redu"},
    {"Cancel", u"&Prekliči"},
    {"Yes", u"&Da"},
    {"Yes to All", u"Da za &vse"},
    {"No", u"&Ne"},
    {"No to All", u"N&e za vse"},
    {"Abort", u"Prekini"},
    {"Retry", u"Poskusi znova"},
    {"Ignore", u"Prezri"},
    {"Close", u"&Zapri"},
    {"Close without Saving", u"Zapri brez shranjevanja"},
    {"Discard", u"Zavrzi"},
    {"Help", u"Pomoč"},
    {"Apply", u"Uporabi"},
    {"Reset", u"Ponastavi"},
    {"Restore Defaults", u"Obnovi privzeto"},
    {"Save", u"&Shrani"},
    {"Save All", u"Shrani vse"},
    {"Open", u"&Odpri"},
    {"Show Details...", u"Prikaži podrobnosti"},
    {"Hide Details...", u"Skrij podrobnosti"},
    {"Close Tab", u"Zapri zavihek"},
    {"Scroll Left", u"Pomakni levo"},
    {"Scroll Right", u"Pomakni desno"},
    // Context menus
    {"Undo", u"&Razveljavi"},
    {"Redo", u"&Uveljavi"},
    {"Cut", u"&Izreži"},
    {"Copy", u"&Kopiraj"},
    {"Copy Link Location", u"Kopiraj po&vezavo"},
    {"Paste", u"&Prilepi"},
    {"Delete", u"Iz&briši"},
    {"Select All", u"Izberi &vse"},
    {"Step up", u"Po&večaj"},
    {"Step down", u"Z&manjšaj"},
    {"Insert Unicode control character", u"Vstavi kontrolni znak Unicode"},
    {"Scroll here", u"Pomakni sem"},
    {"Left edge", u"Levi rob"},
    {"Right edge", u"Desni rob"},
    {"Top", u"Na vrh"},
    {"Bottom", u"Na dno"},
    {"Page left", u"Stran levo"},
    {"Page right", u"Stran desno"},
    {"Page up", u"Stran gor"},
    {"Page down", u"Stran dol"},
    {"Scroll left", u"Pomakni levo"},
    {"Scroll right", u"Pomakni desno"},
    {"Scroll up", u"Pomakni gor"},
    {"Scroll down", u"Pomakni dol"},
    {"What's This?", u"Kaj je to?"},
    // File dialog
    {"Save As", u"Shrani kot"},
    {"Find Directory", u"Izberi mapo"},
    {"Choose", u"&Izberi"},
    {"Look in:", u"&Mapa:"},
    {"File name:", u"&Ime datoteke:"},
    {"Files of type:", u"&Vrsta datoteke:"},
    {"Directory:", u"Mapa:"},
    {"Directories", u"Mape"},
    {"All Files (*)", u"Vse datoteke (*)"},
    {"All files (*)", u"Vse datoteke (*)"},
    {"Back", u"Nazaj"},
    {"Forward", u"Naprej"},
    {"Parent Directory", u"Nadrejena mapa"},
    {"Create New Folder", u"Ustvari novo mapo"},
    {"New Folder", u"&Nova mapa"},
    {"List View", u"Seznam"},
    {"Detail View", u"Podrobnosti"},
    {"Rename", u"P&reimenuj"},
    {"Remove", u"Odstrani"},
    {"Show hidden files", u"Prikaži &skrite datoteke"},
    {"Show ", u"Prikaži: "},
    {"Recent Places", u"Nedavna mesta"},
    {"Computer", u"Računalnik"},
    {"My Computer", u"Računalnik"},
    {"Name", u"Ime"},
    {"Size", u"Velikost"},
    {"Type", u"Vrsta"},
    {"Date Modified", u"Spremenjeno"},
    {"Drive", u"Pogon"},
    {"File", u"Datoteka"},
    {"%1 File", u"Datoteka %1"},
    {"Folder", u"Mapa"},
    {"File Folder", u"Mapa"},
    {"Shortcut", u"Bližnjica"},
    {"Unknown", u"Neznano"},
    {"%1 already exists.\nDo you want to replace it?", u"%1 že obstaja.\nAli jo želite zamenjati?"},
    {"%1\nFile not found.\nPlease verify the correct file name was given.",
        u"%1\nDatoteke ni mogoče najti.\nPreverite njeno ime."},
    {"%1\nDirectory not found.\nPlease verify the correct directory name was given.",
        u"%1\nMape ni mogoče najti.\nPreverite njeno ime."},
    {"Are you sure you want to delete '%1'?", u"Ali res želite izbrisati '%1'?"},
    {"'%1' is write protected.\nDo you want to delete it anyway?",
        u"'%1' je zaščitena pred pisanjem.\nAli jo želite vseeno izbrisati?"},
    {"Could not delete directory.", u"Mape ni mogoče izbrisati."},
    // Print dialogs
    {"Print", u"&Natisni"},
    {"Print Preview", u"Predogled tiskanja"},
    {"Printer", u"Tiskalnik"},
    {"Name:", u"&Ime:"},
    {"Properties", u"&Lastnosti"},
    {"Location:", u"Mesto:"},
    {"Type:", u"Vrsta:"},
    {"Output file:", u"Izhodna &datoteka:"},
    {"Print to File (PDF)", u"Natisni v datoteko (PDF)"},
    {"Write PDF file", u"Zapiši datoteko PDF"},
    {"Local file", u"Krajevna datoteka"},
    {"Export to PDF", u"Izvozi v PDF"},
    {"Options", u"Možnosti"},
    {"Options >>", u"&Možnosti >>"},
    {"Options <<", u"&Možnosti <<"},
    {"Copies", u"Izvodi"},
    {"Copies:", u"Izvodi:"},
    {"Collate", u"Zbiraj"},
    {"Reverse", u"Obratni vrstni red"},
    {"Print range", u"Obseg tiskanja"},
    {"Print all", u"Natisni vse"},
    {"Pages", u"Strani"},
    {"Pages from", u"Strani od"},
    {"to", u"do"},
    {"Current Page", u"Trenutna stran"},
    {"Selection", u"Izbor"},
    {"Output Settings", u"Nastavitve izpisa"},
    {"Color Mode", u"Barve"},
    {"Color", u"Barvno"},
    {"Grayscale", u"Sivine"},
    {"Duplex Printing", u"Obojestransko tiskanje"},
    {"None", u"Brez"},
    {"Long side", u"Po daljšem robu"},
    {"Short side", u"Po krajšem robu"},
    {"Page", u"Stran"},
    {"Page Setup", u"Priprava strani"},
    {"Page setup", u"Priprava strani"},
    {"Paper", u"Papir"},
    {"Page size:", u"Velikost strani:"},
    {"Paper source:", u"Vir papirja:"},
    {"Width:", u"Širina:"},
    {"Height:", u"Višina:"},
    {"Orientation", u"Usmerjenost"},
    {"Portrait", u"Pokončno"},
    {"Landscape", u"Ležeče"},
    {"Margins", u"Robovi"},
    {"First page", u"Prva stran"},
    {"Previous page", u"Prejšnja stran"},
    {"Next page", u"Naslednja stran"},
    {"Last page", u"Zadnja stran"},
    {"Fit width", u"Prilagodi širini"},
    {"Fit page", u"Prilagodi strani"},
    {"Zoom in", u"Povečaj"},
    {"Zoom out", u"Pomanjšaj"},
    {"Show single page", u"Prikaži eno stran"},
    {"Show facing pages", u"Prikaži dve strani"},
    {"Show overview of all pages", u"Prikaži vse strani"},
};

// Key names are not translated: "Delete" there is what is printed on the key.
bool IsQtWidgetContext(std::string_view context)
{
    // Accepts names that start with Q and a capital letter: "QFileDialog" passes, while "Quick"
    // and "TMainForm" do not. Texts of other contexts are thus left alone even when the table has
    // the same English words. The size is tested first so that the second character can be read.
    // The cast keeps a character above 127 from becoming a negative number, and so a huge code, on
    // its way to isUpper.
    return context.size() > 1 && context[0] == 'Q' && QChar::isUpper(uchar(context[1])) && context != "QShortcut";
}

} // namespace

// The disambiguation and the count are not used, so an English text has one Slovenian form
// whichever class asks for it. The groups in the table are only for its readers; the search runs
// through all of them, and a file dialog's "Open" is found among the standard buttons.
QString TQtTranslator::translate(const char* context, const char* sourceText, const char*, int) const
{
    // The null tests must come before IsQtWidgetContext, because a string_view cannot be made from
    // a null pointer.
    if (!context || !sourceText || !IsQtWidgetContext(context))
        return {};
    std::string english = sourceText;
    // Takes out every ampersand, wherever it stands, so a key in the table that contained one
    // would never match. The count of those removed tells whether the caller's text had an
    // accelerator.
    const bool hasAccelerator = std::erase(english, '&') > 0;
    for (const auto& [source, slovenian] : Texts) {
        // "&Save" is looked up as "Save" and gives "&Shrani"; plain "Save" gives "Shrani".
        // "&Retry" gives "Poskusi znova" without an accelerator, because that entry has none. The
        // comparison is exact, so case, line breaks and trailing blanks count: "Scroll Left" and
        // "Scroll left" need an entry each, and the key "Show " must keep its blank. Placeholders
        // such as %1 must stay in the Slovenian text, since Qt fills them in after the
        // translation.
        if (source == english)
            return hasAccelerator ? slovenian.toString() : slovenian.toString().remove(u'&');
    }
    // Null rather than the English text: a text returned from here would count as a translation
    // and keep other translators from being asked.
    return {};
}

} // namespace korvale
