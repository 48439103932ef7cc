// The labelled editors on an invoice's form, and the same editors in the cells of its lines.

#include "controls/containers/GroupBox.h"
#include "controls/containers/TreeList.h"
#include "controls/editors/CheckBox.h"
#include "controls/editors/EditDelegate.h"
#include "controls/editors/LabeledEditors.h"
#include "gallery/GalleryPage.h"
#include "platform/Literals.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QPainter>
#include <QTableWidget>

namespace korvale::gallery {

namespace {

// Draws a disc 26 pixels wide with a darker rim of 3. The rim reaches 1.5 pixels beyond the disc,
// which leaves 9.5 pixels free on each side of the 48 pixel picture.
QIcon Dot(const QColor& color)
{
    QPixmap picture(48, 48);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color.darker(130), 3));
    painter.setBrush(color);
    painter.drawEllipse(QPointF(24, 24), 13, 13);
    // The painter has to let go of the pixmap before it is turned into an icon.
    painter.end();
    return picture;
}

// Gives a combo the three statuses, for the editor on the form as well as for the grid's column.
// The stored value is the code: "D" is shown as "Dobavljeno" with the dot whose index Add()
// returned. The owner deletes the image list, so it must live as long as the properties that point
// to it.
void AddStatuses(TnvcxImageComboBoxProperties& properties, QObject& owner)
{
    auto* images = new TImageList(&owner);
    properties.Images = images;
    properties.Items = {
        {u"O"_s, u"Odprto"_s, images->Add(Dot({0xF2, 0xB1, 0x34}))},
        {u"D"_s, u"Dobavljeno"_s, images->Add(Dot({0x4C, 0xAF, 0x6A}))},
        {u"S"_s, u"Stornirano"_s, images->Add(Dot({0xD9, 0x53, 0x4F}))},
    };
}

/// A group with room for the labels left of its editors.
QVBoxLayout& AddGroup(QBoxLayout& row, const QString& title)
{
    auto* group = new TnvcxGroupBox(title);
    auto* column = new QVBoxLayout(group);
    // The captions stand in the left margin. With the label spacing of 8, about 96 of the 104
    // pixels remain for their text, so a longer caption needs a wider margin here.
    column->setContentsMargins(104, 10, 12, 10);
    column->setAlignment(Qt::AlignTop);
    row.addWidget(group, 1);
    return *column;
}

// Creates an editor, fills it and hands it to the column's layout, through which the group becomes
// its parent. The label spacing is compiled only for descendants of TLabeledEdit, so an editor
// without that method, such as a check box, can be added too.
template <typename TEdit>
TEdit& AddEdit(QBoxLayout& column, const QString& caption, const QVariant& value)
{
    auto* edit = new TEdit;
    edit->SetCaption(caption);
    edit->SetEditValue(value);
    if constexpr (std::is_base_of_v<TLabeledEdit, TEdit>)
        edit->SetLabelSpacing(8);
    column.addWidget(edit);
    return *edit;
}

// Sends the event that a right click would cause, with the same point in local and global
// coordinates. The text is selected first, because the standard menu enables commands such as Copy
// only for a selection.
void ShowContextMenu(QLineEdit& edit)
{
    edit.setFocus();
    edit.selectAll();
    QContextMenuEvent click(QContextMenuEvent::Mouse, {150, 10}, edit.mapToGlobal(QPoint(150, 10)));
    QCoreApplication::sendEvent(&edit, &click);
}

void AddCustomer(TGalleryPage& page, QBoxLayout& column)
{
    auto& name = AddEdit<TnvcxLabeledTextEdit>(column, u"&Kupec"_s, u"Čebelarstvo Žužek d.o.o."_s);
    AddEdit<TnvcxLabeledTextEdit>(column, u"Naslov"_s, u"Šmartinska cesta 52"_s);
    auto& post = AddEdit<TnvcxLabeledComboBox>(column, u"Pošta"_s, u"1000 Ljubljana"_s);
    // Splitting at the commas gives six entries, and the value set above is the first of them. A
    // name with a comma in it would need another separator.
    post.Properties().Items =
        u"1000 Ljubljana,2000 Maribor,3000 Celje,4000 Kranj,6000 Koper,8000 Novo mesto"_s.split(u',');
    AddEdit<TnvcxLabeledTextEdit>(column, u"Davčna številka"_s, u"SI 12345679"_s).setEnabled(false);
    AddEdit<TnvcxCheckBox>(column, u"Davčni &zavezanec"_s, true);
    // The scenes refer to the editors themselves, so they can be played only while the page's
    // widgets exist.
    page.AddPopup({u"list"_s, [&post] { post.DropDown(); }});
    page.AddPopup({u"menu"_s, [&name] { ShowContextMenu(name.InnerEdit()); }});
}

void AddDocument(TGalleryPage& page, QBoxLayout& column)
{
    AddEdit<TnvcxLabeledTextEdit>(column, u"Številka"_s, u"24-3000-000127"_s).SetReadOnly(true);
    auto& date = AddEdit<TnvcxLabeledDateEdit>(column, u"&Datum"_s, EncodeDate(2024, 3, 14));
    // Thirty days after the document's date: 17 to the end of March and 13 in April.
    AddEdit<TnvcxLabeledDateEdit>(column, u"Rok plačila"_s, EncodeDate(2024, 4, 13));
    // The value is the status code, not its text. The items that give it a text and an image
    // follow on the next line.
    auto& status = AddEdit<TnvcxLabeledImageComboBox>(column, u"&Stanje"_s, u"D"_s);
    AddStatuses(status.Properties(), status);
    AddEdit<TnvcxCheckBox>(column, u"Pošlji po &e-pošti"_s, false);
    page.AddPopup({u"calendar"_s, [&date] { date.DropDown(); }});
    page.AddPopup({u"images"_s, [&status] { status.DropDown(); }});
}

QWidget* CreateCatalogue()
{
    auto* tree = new TnvcxTreeList;
    tree->setHeaderLabel(u"Skupine artiklov"_s);
    tree->setFixedWidth(190);
    for (const QString& branch :
        {u"Živila,Med,Propolis"_s, u"Oprema,Panji,Satnice,Zaščitna oblačila"_s, u"Storitve"_s}) {
        // The first name is the group and the rest are its children: "Živila,Med,Propolis" gives
        // Živila with two below it, and "Storitve" a group with none.
        QStringList names = branch.split(u',');
        auto* group = new QTreeWidgetItem(tree, {names.takeFirst()});
        for (const QString& name : std::as_const(names))
            new QTreeWidgetItem(group, {name});
    }
    // Affects only items that already exist, so it comes after the loop.
    tree->expandAll();
    return tree;
}

QWidget* CreateLines()
{
    // Each row lists its values in the order of the columns. The first row sets the number of
    // columns, so all rows must be equally long. Null() stands for a delivery without a date.
    const QList<QVariantList> lines{
        {u"Cvetlični med 900 g"_s, u"kos"_s, EncodeDate(2024, 3, 14), u"D"_s, true},
        {u"Kostanjev med"_s, u"kg"_s, EncodeDate(2024, 3, 14), u"D"_s, true},
        {u"Satnice AŽ"_s, u"paket"_s, EncodeDate(2024, 3, 21), u"O"_s, false},
        {u"Panj AŽ, 10 satov"_s, u"kos"_s, EncodeDate(2024, 4, 2), u"O"_s, false},
        {u"Točilo, ročno"_s, u"kos"_s, Null(), u"S"_s, false},
        {u"Dostava"_s, u"ura"_s, EncodeDate(2024, 3, 14), u"D"_s, true},
    };
    auto* grid = new QTableWidget(int(lines.size()), int(lines[0].size()));
    const auto units = std::make_shared<TnvcxComboBoxProperties>();
    units->Items = u"kos,kg,paket,ura"_s.split(u',');
    const auto statuses = std::make_shared<TnvcxImageComboBoxProperties>();
    AddStatuses(*statuses, *grid);
    // One entry for each column, in the same order as the values above. The delegates share
    // ownership of the properties, which therefore outlive this function.
    const std::shared_ptr<TEditProperties> columns[] = {std::make_shared<TTextEditProperties>(), units,
        std::make_shared<TDateEditProperties>(), statuses, std::make_shared<TnvcxCustomCheckBoxProperties>()};
    for (int column = 0; column < grid->columnCount(); ++column) {
        // A view does not own the delegates set on it, so the grid is also made their parent.
        grid->setItemDelegateForColumn(column, new TEditDelegate(columns[column], grid));
        // Filled through the model, which creates the cells as needed and keeps the raw values.
        // The delegate turns them into what is seen, such as a status code into its text.
        for (int row = 0; row < grid->rowCount(); ++row)
            grid->model()->setData(grid->model()->index(row, column), lines[row][column]);
    }
    grid->setHorizontalHeaderLabels(u"Artikel,Enota,Dobava,Stanje,Plačano"_s.split(u','));
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The article column takes the width that the other four leave over.
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid->verticalHeader()->setDefaultSectionSize(23);
    grid->verticalHeader()->hide();
    grid->setAlternatingRowColors(true);
    return grid;
}

} // namespace

// Sets up the form's two groups side by side, each with the same share of the width, and beneath
// them the tree of fixed width next to the grid, which takes the rest.
void BuildEditorsPage(TGalleryPage& page)
{
    auto* head = new QHBoxLayout(&page.AddSection(u"Urejevalniki z napisom"_s));
    head->setContentsMargins({});
    head->setSpacing(12);
    AddCustomer(page, AddGroup(*head, u"Prejemnik"_s));
    AddDocument(page, AddGroup(*head, u"Dokument"_s));

    auto* body = new QHBoxLayout(&page.AddSection(u"Drevo in urejevalniki v celicah"_s, true));
    body->setContentsMargins({});
    body->setSpacing(12);
    body->addWidget(CreateCatalogue());
    body->addWidget(CreateLines());
}

} // namespace korvale::gallery
