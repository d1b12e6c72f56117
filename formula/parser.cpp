/*
 * Turns the linear form into a tree of lines and items in one pass from left to right, with a
 * stack of open constructs in place of recursion. A step reads one code unit, and more where a
 * slot must follow; it adds a character to the innermost line, opens a frame, or closes one, whose
 * template then joins the line below. The bottom frame holds the formula's own line and must be
 * the only one left at the end. The first error stops the pass, so no partial tree gets out.
 */
#include "formula/parser.h"

#include "formula/characters.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace formula {

namespace {

enum class FrameKind : std::uint8_t { Top, AbsoluteValue, Interval, Numerator, Denominator, Radicand, Exponent };

// What closes each open construct, and the template its line then fills.
struct FrameRow {
    FrameKind kind;
    std::string_view closer; // for messages
    // Read by closeTemplate alone, which never gets a Top or Numerator frame, so the kinds in
    // those two rows go unused.
    ItemKind makes;
    char16_t open = 0; // the template's fences
    char16_t close = 0;
};
constexpr std::array kFrames{
    FrameRow{FrameKind::Top, "end of input", ItemKind::Character},
    FrameRow{FrameKind::AbsoluteValue, "'|' closing the absolute value", ItemKind::AbsoluteValue, chars::kBar,
             chars::kBar},
    FrameRow{FrameKind::Interval, "')' closing the interval", ItemKind::Interval, chars::kOpenBracket,
             chars::kCloseParen},
    // A numerator's line waits in the denominator's frame; both close together.
    FrameRow{FrameKind::Numerator, "'}' closing the numerator", ItemKind::Fraction},
    FrameRow{FrameKind::Denominator, "'}' closing the denominator", ItemKind::Fraction},
    FrameRow{FrameKind::Radicand, "'}' closing the radicand", ItemKind::SquareRoot},
    FrameRow{FrameKind::Exponent, "'}' closing the exponent", ItemKind::Superscript},
};
// rowOf reads by position, so a row out of order would give a construct another one's closer and
// template; here that fails to compile.
static_assert([] {
    for (std::size_t i = 0; i < kFrames.size(); ++i)
        if (kFrames[i].kind != FrameKind(i))
            return false;
    return true;
}());

const FrameRow& rowOf(FrameKind kind) { return kFrames[std::size_t(kind)]; }

// One open construct: the line being filled and where it was opened.
struct Frame {
    FrameKind kind;
    // UTF-16 position of the opening character; for a slot that is its '{', not the '√' or '^'
    // before it.
    std::size_t opened;
    // Level of the items put into this line. An exponent sets it to Superscript and other
    // constructs inherit it, so a fraction inside an exponent stays small.
    SizeLevel size;
    Line line;
    Line numerator;      // a denominator's frame keeps its numerator here
    int openParens = 0;  // "(" not yet matched in this line: ")" is then a character
};

// Three bytes are enough for any single UTF-16 unit, and describeChar keeps surrogates out. U+2264
// gives E2 89 A4: the top four bits are 2, the middle six 9, the last six 0x24.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string hex(char16_t c)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string s = "U+";
    for (int shift = 12; shift >= 0; shift -= 4)
        s += kDigits[(c >> shift) & 0xF];
    return s;
}

// "'q'", "'≤' (U+2264)", "U+0009"; surrogates and controls by code only.
std::string describeChar(char16_t c)
{
    // Half of a surrogate pair has no UTF-8 form of its own, and the parser reads single units, so
    // it can meet one.
    const bool printable = c >= 0x20 && c != 0x7F && !(c >= 0xD800 && c <= 0xDFFF);
    if (!printable)
        return hex(c);
    std::string s = "'";
    appendUtf8(s, c);
    s += "'";
    if (c >= 0x80)
        s += " (" + hex(c) + ")";
    return s;
}

std::string describeItem(const Item& item)
{
    switch (item.kind) {
    case ItemKind::Character:
        return describeChar(item.ch);
    case ItemKind::AbsoluteValue:
        return "an absolute value";
    case ItemKind::Interval:
        return "an interval";
    case ItemKind::Fraction:
        return "a fraction";
    case ItemKind::SquareRoot:
        return "a square root";
    case ItemKind::Superscript:
        return "a superscript";
    }
    return "an item";
}

std::string closerOf(const Frame& f)
{
    std::string closer(rowOf(f.kind).closer);
    if (f.kind != FrameKind::Top)
        closer += " opened at " + std::to_string(f.opened);
    return closer;
}

// Room for the built-in formulas without regrowing.
constexpr std::size_t kFramesReserved = 8;
constexpr std::size_t kTopItemsReserved = 24;
constexpr std::size_t kSlotItemsReserved = 8;

// Good for one run, which moves the formula's line out of the stack. Only a view of the text is
// kept, so the text must outlive the parser.
class Parser {
public:
    explicit Parser(std::u16string_view text) : text_(text)
    {
        stack_.reserve(kFramesReserved);
        stack_.push_back(Frame{FrameKind::Top, 0, SizeLevel::Full, {}, {}, 0});
        stack_.back().line.items.reserve(std::min(text.size(), kTopItemsReserved));
    }

    ParseResult run()
    {
        while (pos_ < text_.size()) {
            if (auto error = step())
                return std::move(*error);
        }
        // Frames above the bottom one are still open. The innermost is reported, as it has to
        // close first: "{2" fails at 2, naming the numerator opened at 0.
        if (stack_.size() > 1)
            return fail(text_.size(), "expected " + closerOf(stack_.back()) + ", found end of input");
        return Formula{std::move(stack_.back().line)};
    }

private:
    using Step = std::optional<ParseError>;

    static ParseError fail(std::size_t at, std::string message) { return ParseError{at, std::move(message)}; }

    std::string found(std::size_t at) const
    {
        return at < text_.size() ? describeChar(text_[at]) : std::string("end of input");
    }

    void skipSpaces()
    {
        while (pos_ < text_.size() && text_[pos_] == u' ')
            ++pos_;
    }

    // The reference is good only until the next push or pop, which may move or destroy the frame.
    Frame& top() { return stack_.back(); }

    Step push(FrameKind kind, std::size_t opened, SizeLevel size)
    {
        // The bottom frame counts in size(): with 32 templates open it is 33, and one more is
        // refused.
        if (stack_.size() > kMaxNesting)
            return fail(opened, "expected at most " + std::to_string(kMaxNesting) + " nested templates, found more");
        stack_.push_back(Frame{kind, opened, size, {}, {}, 0});
        stack_.back().line.items.reserve(kSlotItemsReserved);
        return std::nullopt;
    }

    // After '√', '^' or a numerator: the next non-space must open a slot.
    Step expectOpenBrace(const std::string& what)
    {
        // Skipping first makes an error point at the offending character, not at the gap. On
        // success pos_ ends just past the brace, so callers pass pos_ - 1 as the slot's opening.
        skipSpaces();
        if (pos_ < text_.size() && text_[pos_] == u'{') {
            ++pos_;
            return std::nullopt;
        }
        return fail(pos_, "expected '{' " + what + ", found " + found(pos_));
    }

    void appendCharacter(char16_t c, CharClass cls)
    {
        Frame& f = top();
        Item item;
        item.size = f.size;
        item.ch = c;
        item.cls = cls;
        f.line.items.push_back(std::move(item));
    }

    Frame pop()
    {
        Frame f = std::move(stack_.back());
        stack_.pop_back();
        return f;
    }

    // Ends the innermost construct: its line (after its numerator, for a
    // fraction) fills the slots of its template, which joins the line below.
    Step closeTemplate()
    {
        // The frame must go first, so that top() means the enclosing line, which gives the
        // template its size: an exponent's content is small, but its item has the level of the
        // line it hangs in. Callers never close Top, so an enclosing frame exists.
        Frame closed = pop();
        const FrameRow& row = rowOf(closed.kind);
        Item item;
        item.kind = row.makes;
        item.size = top().size;
        item.open = row.open;
        item.close = row.close;
        // The numerator becomes slot 0 and the denominator slot 1, the order in which the printer
        // reads them.
        if (closed.kind == FrameKind::Denominator)
            item.slotLines.push_back(std::move(closed.numerator));
        item.slotLines.push_back(std::move(closed.line));
        top().line.items.push_back(std::move(item));
        return std::nullopt;
    }

    Step bar(std::size_t at)
    {
        // A bar closes the innermost open absolute value once its content
        // ends in an operand; otherwise it opens a new one.
        Frame& f = top();
        // In "||x||" the second bar finds an empty line and opens, the third follows x and closes,
        // and the fourth follows the finished inner value, itself an operand, and closes the outer
        // one.
        if (f.kind == FrameKind::AbsoluteValue && !f.line.items.empty() && endsOperand(f.line.items.back()))
            return closeTemplate();
        return push(FrameKind::AbsoluteValue, at, f.size);
    }

    Step closeParen()
    {
        Frame& f = top();
        // In "[(1);2)" the first ')' matches the '(' and stays a character; the second finds the
        // count at 0 and ends the interval.
        if (f.kind == FrameKind::Interval && f.openParens == 0)
            return closeTemplate();
        if (f.openParens > 0)
            --f.openParens;
        appendCharacter(chars::kCloseParen, CharClass::Function);
        return std::nullopt;
    }

    Step closeBrace(std::size_t at)
    {
        Frame& f = top();
        switch (f.kind) {
        case FrameKind::Top:
            return fail(at, "expected a character of the linear form, found '}' with no slot open");
        case FrameKind::AbsoluteValue:
        case FrameKind::Interval:
            return fail(at, "expected " + closerOf(f) + ", found '}'");
        case FrameKind::Numerator: {
            // The numerator's frame goes before the denominator's comes, so a fraction takes one
            // nesting level, not two.
            Frame num = pop();
            skipSpaces();
            if (pos_ >= text_.size() || text_[pos_] != u'/')
                return fail(pos_, "expected '/' after the numerator opened at " + std::to_string(num.opened)
                                      + ", found " + found(pos_));
            ++pos_;
            if (auto e = expectOpenBrace("opening the denominator"))
                return e;
            if (auto e = push(FrameKind::Denominator, pos_ - 1, num.size))
                return e;
            // This has to wait for the push, since only then is top() the denominator's frame.
            top().numerator = std::move(num.line);
            return std::nullopt;
        }
        case FrameKind::Denominator:
        case FrameKind::Radicand:
        case FrameKind::Exponent:
            return closeTemplate();
        }
        return std::nullopt;
    }

    Step superscript(std::size_t at)
    {
        // The exponent hangs on the character just before it.
        const Line& line = top().line;
        // The base must be a character item: after "x^{2}" the last item is a superscript, so a
        // second '^' is refused, and so is one after an interval, whose ')' is a fence of the
        // template.
        const bool baseOk = !line.items.empty() && line.items.back().isCharacter()
            && (line.items.back().cls == CharClass::Variable || line.items.back().cls == CharClass::Number
                || line.items.back().ch == chars::kCloseParen);
        if (!baseOk)
            return fail(at, "expected a variable, a digit or ')' before '^', found "
                                + (line.items.empty() ? std::string("the start of a line")
                                                      : describeItem(line.items.back())));
        if (auto e = expectOpenBrace("after '^'"))
            return e;
        // An exponent within an exponent gets the same level and shrinks no further.
        return push(FrameKind::Exponent, pos_ - 1, SizeLevel::Superscript);
    }

    Step step()
    {
        const std::size_t at = pos_;
        const char16_t c = text_[pos_++];
        switch (c) {
        // Spaces leave no trace in the tree: "1 5" reads as "15".
        case u' ':
            return std::nullopt;
        case chars::kBar:
            return bar(at);
        case chars::kOpenBracket:
            return push(FrameKind::Interval, at, top().size);
        case chars::kCloseParen:
            return closeParen();
        case u'{':
            return push(FrameKind::Numerator, at, top().size);
        case u'}':
            return closeBrace(at);
        case chars::kRadical:
            if (auto e = expectOpenBrace("after '√'"))
                return e;
            return push(FrameKind::Radicand, pos_ - 1, top().size);
        case u'^':
            return superscript(at);
        // A fraction's own '/' is taken by closeBrace right after the numerator, so one seen here
        // belongs to no fraction.
        case u'/':
            return fail(at, "expected a character of the linear form, found '/' outside a fraction "
                            "(a fraction is written {numerator}/{denominator})");
        case u']':
            return fail(at, "expected ')' closing an interval, found ']'");
        case chars::kHyphenMinus:
            return fail(at, "expected '\u2212' (U+2212) for a minus sign, found the hyphen-minus '-'");
        default:
            break;
        }
        const auto cls = classify(c);
        if (!cls)
            return fail(at, "expected a character of the linear form, found " + describeChar(c));
        if (c == chars::kOpenParen)
            ++top().openParens;
        appendCharacter(c, *cls);
        return std::nullopt;
    }

    std::u16string_view text_;
    std::size_t pos_ = 0;
    std::vector<Frame> stack_;
};

} // namespace

std::string ParseError::describe() const { return "at " + std::to_string(position) + ": " + message; }

ParseResult parse(std::u16string_view text) { return Parser(text).run(); }

} // namespace formula
