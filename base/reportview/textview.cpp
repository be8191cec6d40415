/*
 * Lays out and draws the text of a node, one view for each piece of a wrapped text. Layout chooses
 * how many characters from m_start the view takes, sizes it to them and, when text is left over,
 * returns a new view that starts behind the break. The pieces share the node and differ in their
 * start. Draw reads the node's text again and cuts it by m_start and m_length, so it relies on the
 * text that Layout measured. Both fetch the device font anew, while the baseline queries reuse the
 * one kept.
 */
#include "base/reportview/textview.h"

#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssbreak.h"
#include "base/reportstyle/csscolor.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/csstextdecoration.h"
#include "base/reportstyle/ibasedevice.h"
#include "base/reportstyle/inode.h"
#include "base/reportstyle/keptattribute.h"
#include "base/reportview/cssviewfont.h"
#include "base/reportview/layoutcontext.h"
#include "base/reportview/layoutflags.h"
#include "base/reportview/viewfactory.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

namespace Report {

namespace {

// Texts are measured from a prefix of this many units first, so that a long text costs per line
// what its line holds, not its whole length.
constexpr int kMeasuredPrefix = 4096;

// How many of the text's characters fit in the width.
int FittingLength(IBaseDevice *device, IBaseFont *font, const QString &text, double width)
{
    // The prefix doubles while all of it fits: a text of 10000 units is tried with 4096, then
    // 8192, then whole. A smaller count means the line ended inside the prefix, so the rest of the
    // text cannot change it.
    int prefix = kMeasuredPrefix;
    while (prefix < text.size()) {
        const int fitting = device->GetFittingLength(font, text.left(prefix), width);
        // The whole prefix fitting (or, on some devices, none of it) needs a longer one.
        if (fitting < prefix)
            return fitting;
        prefix *= 2;
    }
    return device->GetFittingLength(font, text, width);
}

// Whether a line may end within the text's first count characters.
bool BreaksWithin(const QString &text, int count)
{
    // Position count itself is tried, since a blank right after the fitting characters ends the
    // line well: "abc def" with 3 fitting breaks at 3. The end of the text is no break, hence the
    // limit of size - 1.
    for (int p = std::min(count, int(text.size()) - 1); p >= 1; --p) {
        if (TextView::IsBreakPosition(text, p))
            return true;
    }
    return false;
}

// Where a word wider than its line is cut: after the characters that fit, at least one, never
// inside a surrogate pair or before a combining mark.
int CutLength(const QString &text, int fitting)
{
    // Taking at least one character, even when none fits, makes every continuation start further
    // on, so the breaking comes to an end.
    int cut = std::max(fitting, 1);
    while (cut > 1 && cut < text.size() && (text.at(cut).isLowSurrogate() || text.at(cut).isMark()))
        --cut;
    return cut;
}

} // namespace

// Answers a length, not a position, and only blanks part the words: "to be sure" gives 2, 2 and 4,
// so 4. An empty text gives 0.
int TextView::LongestWord(const QString &text)
{
    int longest = 0;
    int from = 0;
    for (;;) {
        const int blank = text.indexOf(QLatin1Char(' '), from);
        const int end = blank < 0 ? int(text.size()) : blank;
        longest = std::max(longest, end - from);
        if (blank < 0)
            return longest;
        from = blank + 1;
    }
}

TextView::Measured TextView::MeasuredPart(const CssStyle *style, int flags)
{
    // Tested before the minimum flag, so a text that must not break is measured whole even when
    // its minimum width is asked for.
    if ((flags & LayoutMaxWidth)
        || KeptAttribute<CssBreak>(style, CssAttrLineBreakInside).IsAvoid())
        return Measured::Whole;
    if (flags & LayoutMinWidth)
        return Measured::LongestWord;
    return Measured::Fitting;
}

TextView::TextView(INode *node, CssStyleSheet *sheet, IView *parent, int start)
    : BoxView(node, sheet, parent)
    , m_start(start)
{}

IView *TextView::CreateView(INode *node, IView *parent)
{
    return CreateViewForTag(node, GetStyleSheet(), parent);
}

QString TextView::GetText() const
{
    return m_node->GetText();
}

// The reference points either into the node or at *buffer, so the caller's buffer must live as
// long as the text is used. It is filled only when the node has no stored text.
const QString &TextView::ReadText(QString *buffer) const
{
    if (const QString *stored = m_node->GetStoredText())
        return *stored;
    *buffer = m_node->GetText();
    return *buffer;
}

QString TextView::GetFragment() const
{
    QString buffer;
    const QString &text = ReadText(&buffer);
    if (m_start >= text.size())
        return QString();
    return text.mid(m_start, m_length);
}

TextView *TextView::CreateContinuation(int start)
{
    return new TextView(m_node, GetStyleSheet(), m_parent, start);
}

// pos is the index of the first character of the next line. Breaks fall before a blank, newline or
// slash of either kind, after a hyphen, and after a point or comma unless a digit follows: "1,250"
// holds together, while "a,b" may break at 2.
bool TextView::IsBreakPosition(const QString &text, int pos)
{
    if (pos <= 0 || pos >= text.size())
        return false;
    const QChar at = text.at(pos);
    if (at == QLatin1Char(' ') || at == QLatin1Char('\n') || at == QLatin1Char('\\')
        || at == QLatin1Char('/'))
        return true;
    const QChar before = text.at(pos - 1);
    if (before == QLatin1Char('-'))
        return true;
    if (before == QLatin1Char('.') || before == QLatin1Char(','))
        return !at.isDigit();
    return false;
}

int TextView::WordBreak(const QString &text, int count)
{
    const int length = text.size();
    if (length <= 1 || count >= length)
        return length;
    // Looks back for the last break that fits, then forward for the first that does not. In "alpha
    // beta" a count of 7 goes back to 5; a count of 3 finds nothing behind it and goes on to 5, so
    // the piece may be wider than the room given.
    for (int p = count; p >= 1; --p) {
        if (IsBreakPosition(text, p))
            return p;
    }
    for (int p = std::max(count + 1, 1); p < length; ++p) {
        if (IsBreakPosition(text, p))
            return p;
    }
    return length;
}

IView *TextView::Layout(
    IBaseDevice *device, LayoutContext *context, const QSizeF &available, int *state, int flags)
{
    // Reset first, so a view without a style or without text left keeps an empty size.
    m_size = QSizeF(0, 0);
    const CssStyle *style = GetComputedStyle();
    if (!style)
        return nullptr;
    QString buffer;
    const QString &text = ReadText(&buffer);
    if (m_start >= text.size())
        return nullptr;
    m_length = 0;
    m_ellipsis = false;
    IBaseFont *deviceFont = DeviceFont(device, true);
    // A text laid out from its start, the common case, is not copied for its rest or fragment.
    QString tail;
    if (m_start > 0)
        tail = text.mid(m_start);
    const QString &rest = m_start > 0 ? tail : text;
    bool continues = false;

    const Measured measured = MeasuredPart(style, flags);
    if (measured == Measured::Whole) {
        m_length = rest.size();
    } else if (measured == Measured::LongestWord) {
        m_length = LongestWord(rest);
        if (m_length < text.size() && state)
            *state |= LayoutStateCanGrow;
    } else {
        // Without a font nothing counts as fitting; WordBreak then takes the text up to its first
        // break, and the piece gets a text size of zero.
        const int fitting =
            deviceFont ? FittingLength(device, deviceFont, rest, available.width()) : 0;
        // A word wider than a line of its own would run out of the page: it is broken.
        if ((flags & LayoutLineStart) && fitting >= 1 && fitting < rest.size()
            && !BreaksWithin(rest, fitting))
            m_length = CutLength(rest, fitting);
        else
            m_length = WordBreak(rest, fitting);
        continues = m_start + m_length < text.size();
    }

    QString part;
    if (m_length < rest.size())
        part = rest.left(m_length);
    const QString &fragment = m_length < rest.size() ? part : rest;
    const QSizeF textSize = deviceFont ? device->GetTextSize(deviceFont, fragment) : QSizeF(0, 0);
    m_size = GetOuterSize(textSize);

    if (continues) {
        // The blanks at the break belong to neither line: "alpha beta" broken at 5 goes on at 6.
        // If only blanks are left, no further view is made.
        int next = m_start + m_length;
        while (next < text.size() && text.at(next) == QLatin1Char(' '))
            ++next;
        if (next < text.size()) {
            TextView *continuation = CreateContinuation(next);
            continuation->AddPseudoClass(QStringLiteral("following-view"));
            return continuation;
        }
    }
    // Reached only by a view that returns no continuation, so a text wrapped over three lines
    // counts one step, not three.
    if (context)
        context->IncrLayoutStep(1);
    return nullptr;
}

void TextView::Draw(IBaseDevice *device)
{
    CssStyle *style = GetComputedStyle();
    if (!style)
        return;
    const QColor colour = KeptAttribute<CssColor>(style, CssAttrColor).GetColor();
    QString buffer;
    const QString &text = ReadText(&buffer);
    // A whole text without an ellipsis, the common case, is drawn without a copy.
    const bool whole = !m_ellipsis && m_start == 0 && (m_length < 0 || m_length >= text.size());
    QString fragment;
    if (!whole && m_start < text.size())
        fragment = text.mid(m_start, m_length);
    // The dots replace three characters instead of being added: "Quarterly" becomes "Quarte..."
    // or, on the left, "...rterly". A fragment shorter than three gives way to the dots entirely.
    if (m_ellipsis) {
        const QString ellipsis = QStringLiteral("...");
        if (fragment.size() < 3)
            fragment = ellipsis;
        else if (IsLeftEllipsis())
            fragment = ellipsis + fragment.mid(3);
        else
            fragment = fragment.left(fragment.size() - 3) + ellipsis;
    }

    device->SaveState();
    ApplyTransform(device);
    // In this order the scale acts on the view's own coordinates and leaves m_position unscaled.
    QTransform placement;
    placement.translate(m_position.x(), m_position.y());
    placement.scale(m_scale, m_scale);
    device->SetTransform(placement);
    EmitLinks(device);
    DrawBox(device);
    const QRectF content = GetContentRect();
    device->SetTransform(QTransform::fromTranslate(content.left(), content.top()));
    IBaseFont *deviceFont = DeviceFont(device, true);
    device->DrawText(whole ? text : fragment, QRectF(QPointF(0, 0), m_size), deviceFont, colour,
                     false);

    const auto decoration =
        KeptAttribute<CssTextDecoration>(style, CssAttrTextDecoration);
    if (deviceFont && decoration.Valid()
        && decoration.Value() != CssTextDecoration::DecorationNone) {
        // Every valid decoration but none gets the first line. At a height of 100 it is 2 thick;
        // the second line of a double underline lies 3 lower (3.5 truncated), that of a strong one
        // 4 lower and 3.5 thick.
        const double height = m_size.height();
        const double width = m_size.width();
        const double y = device->GetAscent(deviceFont) + 0.2 * height;
        const double thickness = std::max(1.0, 0.02 * height);
        const auto line = [&](double at, double weight) {
            device->DrawLine(colour, weight, 0, QPointF(0, at), QPointF(width, at));
        };
        line(y, thickness);
        if (decoration.IsDoubleUnderline())
            line(y + std::trunc(1.75 * thickness), thickness);
        else if (decoration.IsDoubleStrongUnderline())
            line(y + std::trunc(2.25 * thickness), 1.75 * thickness);
    }
    device->RestoreState();
}

// Without the attribute, or with any other value, the dots go at the end.
bool TextView::IsLeftEllipsis()
{
    const QString *side = ComputedAttribute(CssAttrTextEllipsis);
    return side && side->trimmed() == QLatin1String("left");
}

IBaseFont *TextView::DeviceFont(IBaseDevice *device, bool fresh)
{
    const CssStyle *style = GetComputedStyle();
    if (!device || !style)
        return nullptr;
    // The kept font holds for one device and one style, compared by address. fresh reads it again
    // even when both are the same.
    if (fresh || device != m_fontDevice || style != m_fontStyle) {
        m_deviceFont = CssViewFont(device, this).GetDeviceFont();
        m_fontDevice = device;
        m_fontStyle = style;
    }
    return m_deviceFont;
}

double TextView::GetFirstBaseline(IBaseDevice *device)
{
    IBaseFont *deviceFont = DeviceFont(device, false);
    const double ascent = deviceFont ? device->GetAscent(deviceFont) : 0.0;
    // Top and ascent are in unscaled units, so the scale comes last: a top of 2, an ascent of 10
    // and a scale of 0.5 give 6.
    return (GetContentRect().top() + ascent) * m_scale;
}

double TextView::GetLastBaseline(IBaseDevice *device)
{
    // A view holds one line, so its first baseline is also its last.
    return GetFirstBaseline(device);
}

} // namespace Report
