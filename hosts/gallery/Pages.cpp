/*
 * Ties each page's name and title to the function that builds it, in one table whose order is the
 * order of the list. A new page needs a declaration here and an entry in the table.
 */
#include "gallery/Pages.h"

namespace korvale::gallery {

// Each is defined by its own file in pages/.
void BuildBusinessPage(TGalleryPage& page);
void BuildDialogsPage(TGalleryPage& page);
void BuildEditorsPage(TGalleryPage& page);
void BuildFiltersPage(TGalleryPage& page);
void BuildGridsPage(TGalleryPage& page);
void BuildGridViewsPage(TGalleryPage& page);
void BuildLookupsPage(TGalleryPage& page);
void BuildNavigationPage(TGalleryPage& page);
void BuildPanelsPage(TGalleryPage& page);
void BuildWindowsPage(TGalleryPage& page);

std::span<const TPageEntry> Pages()
{
    // Static, because the span returned only points at the array. An entry's position is the index
    // that ShowPage takes, so moving entries changes which page opens first.
    static constexpr TPageEntry pages[] = {
        {u"editors", u"Urejevalniki", BuildEditorsPage},
        {u"lookups", u"Iskalna polja", BuildLookupsPage},
        {u"navigation", u"Šifranti in krmar", BuildNavigationPage},
        {u"filters", u"Filtri", BuildFiltersPage},
        {u"panels", u"Gumbi in plošče", BuildPanelsPage},
        {u"windows", u"Okna in napisi", BuildWindowsPage},
        {u"dialogs", u"Pogovorna okna", BuildDialogsPage},
        {u"grids", u"Tabele", BuildGridsPage},
        {u"views", u"Drugi pogledi", BuildGridViewsPage},
        {u"business", u"Poslovni program", BuildBusinessPage},
    };
    return pages;
}

} // namespace korvale::gallery
