#include "lookup/globals/ControlMenu.h"

#include "lookup/combo/LookupComboBox.h"
#include "platform/Format.h"
#include "platform/Literals.h"

#include <QActionGroup>
#include <QApplication>
#include <QMessageBox>

namespace korvale {

using enum TVoMatchMode;

namespace {

void ShowDataSource(const TVoCustomLookupComboBox& comboBox)
{
    const auto yesNo = [](bool value) { return value ? u"True"_s : u"False"_s; };
    const QString control = Format(u"ComboBox info:\r\n{\r\n  Name: '%s'\r\n  ClassName: '%s'\r\n  In-place: %s\r\n"
                                   "  Free entry: %s\r\n  Read-only: %s\r\n}",
        comboBox.objectName(), QString::fromLatin1(comboBox.metaObject()->className()).section(u':', -1),
        yesNo(comboBox.IsInplace()), yesNo(comboBox.Lookup().IsFreeEntry()), yesNo(comboBox.ReadOnly()));
    TVoDataSourceInfo dataSource;
    comboBox.Lookup().MakeCurrentDataSourceCopy(dataSource);

    auto* box = new QMessageBox(QMessageBox::Information, u"Data source"_s,
        control + u"\r\n\r\n"_s + dataSource.ToString(), QMessageBox::Ok, QApplication::activeWindow());
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace

TVoControlMenu::TVoControlMenu()
{
    auto* matchModes = new QActionGroup(this);
    FMatchBeginning = matchModes->addAction(AddOption(u"Išči na začetku polja"_s));
    FMatchAnywhere = matchModes->addAction(AddOption(u"Išči kjerkoli v polju"_s));
    addSeparator();
    FHighlight = AddOption(u"Označi najdeni niz"_s);
    addSeparator();
    FShowSource = addAction(u"Pokaži nastavitve vira podatkov"_s);
    addSeparator();
    FFreeEntry = AddOption(u"Prosti vnos in wildcardi dopuščeni"_s);
    FFreeEntry->setEnabled(false);
    connect(this, &QMenu::triggered, this, GuardedSlot<QAction*>([this](QAction* item) { ControlMenuClick(item); }));
}

QAction* TVoControlMenu::AddOption(const QString& caption)
{
    QAction* item = addAction(caption);
    item->setCheckable(true);
    return item;
}

void TVoControlMenu::PopUpFor(TVoCustomLookupComboBox& comboBox)
{
    FComboBox = &comboBox;
    const TnvVoLookup& lookup = comboBox.Lookup();
    const bool matchesAnywhere = lookup.MatchMode == mmAnywhere;
    (matchesAnywhere ? FMatchAnywhere : FMatchBeginning)->setChecked(true);
    FHighlight->setEnabled(matchesAnywhere);
    FHighlight->setChecked(matchesAnywhere && lookup.MatchHighlight);
    FFreeEntry->setChecked(lookup.IsFreeEntry());
    popup(comboBox.mapToGlobal(QPoint(0, comboBox.height())));
}

void TVoControlMenu::ControlMenuClick(const QAction* item)
{
    if (!FComboBox)
        return;
    if (item == FShowSource)
        ShowDataSource(*FComboBox);
    else if (item == FHighlight)
        FComboBox->Lookup().MatchHighlight = item->isChecked();
    else
        FComboBox->Lookup().MatchMode = item == FMatchAnywhere ? mmAnywhere : mmBeginning;
}

} // namespace korvale
