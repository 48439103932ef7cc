// Buttons, panels and the page control.

#include "controls/buttons/Button.h"
#include "controls/labels/Label.h"
#include "controls/pages/PageControl.h"
#include "controls/panels/Panel.h"
#include "gallery/GalleryPage.h"
#include "platform/Literals.h"

#include <QPainter>
#include <QTabBar>

namespace korvale::gallery {

namespace {

using enum TnvcxPanelType;

// Shows buttons, panels and a page control, with no data behind them. BuildPanelsPage gives each
// group a section of its own, and the helpers create the widgets and hand them to that section's
// layout. TickGlyph draws the tick used on the buttons at three times the logical size, so it
// stays sharp on dense screens.
QImage TickGlyph()
{
    QImage glyph(48, 48, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is created, so that the drawing below uses logical units: 48 pixels
    // at a ratio of 3 make a 16 by 16 area, and the point (13, 4) lands on pixel (39, 12).
    glyph.setDevicePixelRatio(3);
    // A new QImage holds undefined pixels, so it has to be cleared before drawing.
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x2E, 0x8B, 0x3D), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({{3, 9}, {6.5, 12.5}, {13, 4}}));
    return glyph;
}

void AddButtons(QWidget& section)
{
    auto* row = new QHBoxLayout(&section);
    // Returns the button, so each call below can set the one property it is there to show. Without
    // a second argument the glyph is a null image.
    const auto add = [&](const QString& caption, const QImage& glyph = {}) -> TnvcxButton& {
        auto* button = new TnvcxButton(caption);
        button->SetGlyph(glyph);
        row->addWidget(button);
        return *button;
    };
    add(u"V redu"_s).Default = true;
    add(u"&Prekliči"_s).SetTabStop(true);
    add(u"Potrdi"_s, TickGlyph());
    add(u"Knjiži"_s, TickGlyph()).Layout = TButtonLayout::blGlyphRight;
    add(u"Zaključi"_s, TickGlyph()).Layout = TButtonLayout::blGlyphTop;
    add(u"Storniraj"_s, TickGlyph()).setEnabled(false);
    add({}, TickGlyph());
    add(u"Ploski gumb"_s).FlatTransparentStyle = true;
    // The stretch takes up the spare width and keeps the buttons together on the left.
    row->addStretch();
}

// The panel has no parent yet; it gets one when the caller adds it to a layout.
TnvcxPanel* CreatePanel(TnvcxPanelType type, const QString& caption)
{
    auto* panel = new TnvcxPanel;
    panel->SetPanelType(type);
    panel->SetCaption(caption);
    panel->SetBorders(AllBorders);
    panel->BorderProperties.SetBordersState(TnvBordersState::brsNormal);
    panel->setMinimumHeight(36);
    return panel;
}

void AddPanels(QWidget& section)
{
    auto* grid = new QGridLayout(&section);
    const std::pair<TnvcxPanelType, QString> samples[] = {
        {ptMain, u"Glavna"_s}, {ptSub, u"Podrejena"_s}, {ptDivisor, u"Ločilna"_s}, {ptToolBar, u"Orodna"_s}};
    // The column is the number of items already in the grid, so the four panels land in columns 0
    // to 3 of the first row. This works only while the grid starts empty.
    for (const auto& [type, caption] : samples)
        grid->addWidget(CreatePanel(type, caption), 0, grid->count());

    TnvcxPanel* sub = CreatePanel(ptSubWithHeader, u"Čebelarstvo Žužek"_s);
    sub->SetHeaderCaption(u"&Kupec"_s);
    sub->setMinimumHeight(72);
    // Spans columns 0 and 1; the panel below takes 2 and 3, so two wide panels fit under four
    // narrow ones.
    grid->addWidget(sub, 1, 0, 1, 2);

    TnvcxPanel* office = CreatePanel(ptOffice11, u"Odziva se na miško"_s);
    // The new flags are joined to the current options, which would be lost if they were set alone.
    office->SetOptions(office->Options() | ppoHotColors | ppoClickable);
    office->SetHeaderVisible(true);
    office->SetHeaderPanelType(ptOffice11);
    office->SetHeaderCaption(u"Blagajna"_s);
    grid->addWidget(office, 1, 2, 1, 2);
}

void AddPageControl(QWidget& section)
{
    auto* pages = new TnvcxPageControl;
    for (const QString& caption : {u"Izdani računi"_s, u"Kupci"_s, u"Artikli"_s, u"Poslovni prostori"_s}) {
        auto* column = new QVBoxLayout(&pages->AddPage(caption));
        column->setContentsMargins(14, 14, 14, 14);
        column->addWidget(new TnvcxLabel(u"Zavihek zapre križec ali srednji gumb miške."_s), 0, Qt::AlignTop);
    }
    pages->setCurrentIndex(1);
    pages->SetShowMinimizeButton(true);
    pages->SetShowCloseButtons(true);
    pages->CloseTabWithMiddleButton = true;
    pages->Properties().HotTrack = true;
    // Minimizing limits the control to the height of its tab bar plus 4 pixels. QWIDGETSIZE_MAX is
    // Qt's default maximum, so restoring lifts the limit again.
    pages->OnMinimizeButtonClick = [pages] {
        pages->setMaximumHeight(pages->Minimized() ? pages->tabBar()->height() + 4 : QWIDGETSIZE_MAX);
    };
    (new QVBoxLayout(&section))->addWidget(pages);
}

} // namespace

void BuildPanelsPage(TGalleryPage& page)
{
    AddButtons(page.AddSection(u"Gumbi"_s));
    AddPanels(page.AddSection(u"Plošče"_s));
    AddPageControl(page.AddSection(u"Zavihki"_s, true));
}

} // namespace korvale::gallery
