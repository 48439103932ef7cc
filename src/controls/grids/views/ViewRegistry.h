#pragma once

// The classes of grid views, by the names under which a form's designer or a stored layout knows them.

#include <QString>

#include <span>

namespace korvale {

class TCustomGridView;
class TnvcxGrid;

struct TGridViewClass {
    QStringView Name;
    TCustomGridView& (*CreateIn)(TnvcxGrid& grid);
};

std::span<const TGridViewClass> RegisteredGridViews();

} // namespace korvale
