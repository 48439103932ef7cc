/*
 * Walks a path down from the document element, creating that element first if the document is
 * empty. Target calls Step for each remaining path step; Step returns a namesake or adds elements
 * where InsertionPoint says. Prefix and Namespace apply to the last step alone.
 */
#include "fiscal/xml/XMLPathWriter.h"

#include "platform/Literals.h"

namespace korvale {

TXMLNode TXMLPathWriter::Target(TXMLDocument& document, TXMLPath path) const
{
    if (path.isEmpty())
        return document.DocumentElement();
    if (!Prefix.isEmpty())
        path.last().Name = Prefix + u':' + path.last().LocalName();
    // For "a.b" in an empty document this creates "a"; RelativeTo then drops that step, leaving
    // "b" for the loop.
    if (!document.DocumentElement())
        document.CreateDocumentElement(path.first().Name, path.size() == 1 ? Namespace : QString());

    TXMLNode element = document.DocumentElement();
    const TXMLPath steps = RelativeTo(element, path);
    for (const TXMLPathStep& step : steps)
        element = Step(element, step, &step == &steps.last());
    return element;
}

TXMLNode TXMLPathWriter::Step(const TXMLNode& parent, const TXMLPathStep& step, bool isLast) const
{
    if (step.Index && *step.Index < 0)
        throw EXmlError(u"The index of '%1' is not a number from 0 up."_s.arg(step.Name));

    const QString namespaceUri = isLast ? Namespace : QString();
    const QList<TXMLNode> namesakes = parent.Children(step.LocalName());
    // Without an index the last namesake is taken, unlike in NodeBelow, which takes the first.
    // With no namesakes this is 0, which leads to creation below.
    const qsizetype wanted = step.Index.value_or(std::max<qsizetype>(namesakes.size() - 1, 0));
    if (wanted < namesakes.size()) {
        // With an index the repeated element goes before the one found, otherwise last among all
        // children.
        const bool repeat = isLast && Multiply;
        return repeat ? parent.AddChild(step.Name, namespaceUri, step.Index ? namesakes[wanted] : TXMLNode())
                      : namesakes[wanted];
    }

    const TXMLNode next = InsertionPoint(parent, step);
    // Index 3 with one namesake adds two fillers here and the returned element after them.
    for (qsizetype count = namesakes.size(); count < wanted; ++count)
        parent.AddChild(step.Name, namespaceUri, next);
    return parent.AddChild(step.Name, namespaceUri, next);
}

// The element before which new ones go; null for the end.
TXMLNode TXMLPathWriter::InsertionPoint(const TXMLNode& parent, const TXMLPathStep& step) const
{
    const bool before = step.Selector.startsWith(u'-');
    const QString selected = step.Selector.sliced(before || step.Selector.startsWith(u'+') ? 1 : 0);
    if (const QList<TXMLNode> anchors = parent.Children(XmlLocalName(selected)); !anchors.isEmpty())
        return before ? anchors.first() : anchors.last().NextSibling();
    if (const QList<TXMLNode> namesakes = parent.Children(step.LocalName()); Group && !namesakes.isEmpty())
        return namesakes.last().NextSibling();
    return {};
}

} // namespace korvale
