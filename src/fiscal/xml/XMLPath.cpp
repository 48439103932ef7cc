/*
 * Turns a dotted path into steps and follows them down from an element without creating anything.
 * ParseXMLPath calls TakeStep repeatedly, and each call consumes the front of the same view, so
 * parsing ends when that view is empty.
 */
#include "fiscal/xml/XMLPath.h"

#include "platform/NumberText.h"

namespace korvale {

namespace {

// Reads up to the closing character, or to the end, and moves past it.
QString TakeUntil(QStringView& rest, QChar closing)
{
    const qsizetype end = rest.indexOf(closing);
    const QString taken = (end < 0 ? rest : rest.first(end)).toString();
    rest = end < 0 ? QStringView() : rest.sliced(end + 1);
    return taken;
}

// A bracket before the name fills the selector, one after it the index: "[-x]a[2].b" gives
// selector "-x", name "a" and index 2, and leaves "b".
TXMLPathStep TakeStep(QStringView& rest)
{
    TXMLPathStep step;
    while (!rest.isEmpty()) {
        const QChar character = rest.front();
        rest = rest.sliced(1);
        if (character == u'.')
            break;
        if (character == u'(')
            step.Name += TakeUntil(rest, u')');
        else if (character != u'[')
            step.Name += character;
        else if (step.Name.isEmpty())
            step.Selector = TakeUntil(rest, u']');
        else
            step.Index = StrToIntDef(TakeUntil(rest, u']'), -1);
    }
    return step;
}

} // namespace

TXMLPath ParseXMLPath(QStringView path)
{
    TXMLPath steps;
    while (!path.isEmpty()) {
        // Steps without a name are dropped, so "a..b" has two steps.
        if (const TXMLPathStep step = TakeStep(path); !step.Name.isEmpty())
            steps.append(step);
    }
    return steps;
}

std::pair<QString, QString> SplitXMLAttribute(const QString& pathWithAttribute)
{
    QStringView attribute = pathWithAttribute;
    const QString path = TakeUntil(attribute, u';');
    return {path, attribute.toString()};
}

TXMLPath RelativeTo(const TXMLNode& element, const TXMLPath& path)
{
    return !path.isEmpty() && element.IsNamed(path.first().LocalName()) ? path.sliced(1) : path;
}

TXMLNode NodeBelow(TXMLNode element, const TXMLPath& path)
{
    for (const TXMLPathStep& step : path) {
        // Children raises on a null element, so after a miss the remaining steps are skipped.
        if (element)
            element = element.Children(step.LocalName()).value(step.Index.value_or(0));
    }
    return element;
}

} // namespace korvale
