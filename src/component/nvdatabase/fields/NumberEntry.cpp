/*
 * Cleans numbers as people type or paste them before a field converts them. InstallNumberEntry
 * wraps a field's OnSetText in a helper that passes the text through CleanNumberText and then on
 * to the earlier handler, or to the field itself if there was none. RemoveNumberEntry takes the
 * wrapper off and puts the earlier handler back.
 */
#include "component/nvdatabase/fields/NumberEntry.h"

#include "common/lib/Convert.h"
#include "common/lib/Lib.h"
#include "platform/Text.h"

namespace korvale {

using enum TFieldType;

namespace {

class TNumberCleaner {
public:
    explicit TNumberCleaner(const TFormatSettings& settings)
        : FThousand(settings.ThousandSeparator)
        , FDecimal(settings.DecimalSeparator)
    {
    }

    QString Clean(const QString& text, TNumberMode mode) const
    {
        // The order counts: with blanks and currency signs stripped from the ends first, a sign or
        // bracket stands at the very edge, where WithSignInFront looks for it.
        return WithSignInFront(Bare(WithOneSeparator(Trim(text), mode)));
    }

private:
    bool IsSeparator(QChar symbol) const { return symbol == FThousand || symbol == FDecimal; }

    /// Where both separators occur, the last one is the decimal separator, whichever it is.
    QString WithOneSeparator(QString text, TNumberMode mode) const
    {
        // With a point for thousands and a decimal comma, both "1.234,56" and "1,234.56" give
        // "1234,56". "1.234" holds no decimal comma, so its point is dropped as a thousand
        // separator: "1234".
        bool decimalAllowed = mode == TNumberMode::nmFloat && text.contains(FDecimal);
        // From the end, so the first separator met is the last in the text, and a removal does not
        // shift the symbols still to be visited.
        for (qsizetype index = text.size() - 1; index >= 0; --index) {
            if (!IsSeparator(text[index]))
                continue;
            if (std::exchange(decimalAllowed, false))
                text[index] = FDecimal;
            else
                text.remove(index, 1);
        }
        return text;
    }

    // Strips only the two ends; foreign symbols between digits stay for the conversion to refuse.
    QString Bare(QStringView text) const
    {
        const auto isForeign = [this](QChar symbol) {
            return !IsSeparator(symbol) && !QStringView(u"()+-0123456789E").contains(symbol);
        };
        while (!text.isEmpty() && isForeign(text.front()))
            text = text.sliced(1);
        while (!text.isEmpty() && isForeign(text.back()))
            text.chop(1);
        return text.toString();
    }

    QString Negative(QStringView text) const
    {
        const QString bare = Bare(text);
        // The test avoids a second minus: "(-5)" gives "-5".
        return bare.startsWith(u'-') ? bare : u'-' + bare;
    }

    // "12-", "(12)" and "- 12" all give "-12", and "12+" gives "12". The rest is stripped again,
    // since a blank or currency sign may have stood between sign and digits.
    QString WithSignInFront(const QString& text) const
    {
        if (text.endsWith(u'+'))
            return Bare(text.chopped(1));
        if (text.endsWith(u'-'))
            return Negative(text.chopped(1));
        if (text.startsWith(u'-'))
            return Negative(text.sliced(1));
        if (text.startsWith(u'(') && text.endsWith(u')'))
            return Negative(text.sliced(1, text.size() - 2));
        return text;
    }

    QChar FThousand;
    QChar FDecimal;
};

/// The `OnSetText` of a field with number entry; it keeps the handler that the field had.
struct TSetTextHelper {
    void operator()(TField& field, const QString& text) const
    {
        const QString cleaned =
            CleanNumberText(text, IsIntegerType(field.DataType()) ? TNumberMode::nmInteger : TNumberMode::nmFloat);
        if (Previous)
            Previous(field, cleaned);
        else
            field.SetAsString(cleaned);
    }

    // Empty if the field had no handler.
    decltype(TField::OnSetText) Previous;
};

bool TakesNumberEntry(const TField& field)
{
    constexpr std::array types{ftInteger, ftFloat, ftCurrency, ftBCD, ftLargeint};
    return std::ranges::count(types, field.DataType()) > 0 && !field.ReadOnly()
        && field.FieldKind() == TFieldKind::fkData;
}

} // namespace

QString CleanNumberText(const QString& text, TNumberMode mode)
{
    // The separators are fetched on each call, so a change of the settings applies to the next
    // entry.
    return TNumberCleaner(GetLib()->Convert().FormatSettings()).Clean(text, mode);
}

void InstallNumberEntry(TField& field)
{
    // The second test makes a repeated call harmless: without it the helper would wrap itself, and
    // one removal would no longer restore the field's own handler.
    if (TakesNumberEntry(field) && !field.OnSetText.target<TSetTextHelper>())
        field.OnSetText = TSetTextHelper{std::move(field.OnSetText)};
}

void RemoveNumberEntry(TField& field)
{
    // The helper lives inside OnSetText, so the earlier handler is moved out before the assignment
    // destroys it. If another handler has since replaced the helper, target() gives null and that
    // handler stays.
    if (auto* helper = field.OnSetText.target<TSetTextHelper>())
        field.OnSetText = std::exchange(helper->Previous, nullptr);
}

} // namespace korvale
