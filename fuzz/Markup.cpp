// The task dialog shows texts in a small markup language that may come from anywhere: messages, the database,
// a service's answer. Any text is parsed, laid out for a width and painted into an image off the screen.

#include "FuzzSupport.h"
#include "controls/dialogs/markup/MarkupLayout.h"
#include "controls/dialogs/markup/MarkupPainter.h"
#include "platform/Exception.h"
#include "platform/Literals.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

using namespace korvale;

namespace {

TMarkupOptions Options(uint8_t choice)
{
    TMarkupOptions options;
    options.Font = QApplication::font();
    options.Ellipsis = choice & 1;
    options.LineSpacing = (choice >> 1) % 4;
    options.ImageScale = 1 + (choice >> 3) % 3 / 2.0;
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::darkGreen);
    options.Pictures.Container.insert(u"logo"_s, picture);
    return options;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv); // For the fonts, for as long as the process runs.
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::TReader input(data, size);
    const uint8_t choice = input.Byte();
    const int width = 40 + input.Byte() * 2;
    try {
        const TMarkupDocument document = ParseMarkup(QString::fromUtf8(input.Rest()), Options(choice));
        const TMarkupLayout layout = LayOutMarkup(document, width);
        fuzz::Require(layout.Size.width() >= 0 && layout.Size.height() >= 0, "a layout has a size");
        QImage image(width, 120, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawMarkup(painter, image.rect(), document, layout, choice % 3 - 1);
        const int link = MarkupLinkAt(document, layout, QPointF(width / 2.0, 10));
        fuzz::Require(link >= -1 && link < document.Links.size(), "a link found is one of the document's");
    } catch (const Exception&) {
    }
    return 0;
}
