#include "formula/parser.h"

#include "formula/characters.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace formula {

namespace {

enum class FrameKind { Top, AbsoluteValue, Interval, Numerator, Denominator, Radicand, Exponent };

// One open construct: the line being filled and where it was opened.
struct Frame {
    FrameKind kind;
    std::size_t opened;
    SizeLevel size;
    Line line;
    Line numerator;      // a denominator's frame keeps its numerator here
    int openParens = 0;  // "(" not yet matched in this line: ")" is then a character
};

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
    const std::string at = " opened at " + std::to_string(f.opened);
    switch (f.kind) {
    case FrameKind::AbsoluteValue:
        return "'|' closing the absolute value" + at;
    case FrameKind::Interval:
        return "')' closing the interval" + at;
    case FrameKind::Numerator:
        return "'}' closing the numerator" + at;
    case FrameKind::Denominator:
        return "'}' closing the denominator" + at;
    case FrameKind::Radicand:
        return "'}' closing the radicand" + at;
    case FrameKind::Exponent:
        return "'}' closing the exponent" + at;
    case FrameKind::Top:
        break;
    }
    return "end of input";
}

// Room for the built-in formulas without regrowing.
constexpr std::size_t kFramesReserved = 8;
constexpr std::size_t kTopItemsReserved = 24;
constexpr std::size_t kSlotItemsReserved = 8;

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

    Frame& top() { return stack_.back(); }

    Step push(FrameKind kind, std::size_t opened, SizeLevel size)
    {
        if (stack_.size() > kMaxNesting)
            return fail(opened, "expected at most " + std::to_string(kMaxNesting) + " nested templates, found more");
        stack_.push_back(Frame{kind, opened, size, {}, {}, 0});
        stack_.back().line.items.reserve(kSlotItemsReserved);
        return std::nullopt;
    }

    // After '√', '^' or a numerator: the next non-space must open a slot.
    Step expectOpenBrace(const std::string& what)
    {
        skipSpaces();
        if (pos_ < text_.size() && text_[pos_] == u'{') {
            ++pos_;
            return std::nullopt;
        }
        return fail(pos_, "expected '{' " + what + ", found " + found(pos_));
    }

    void appendTemplate(ItemKind kind, std::vector<Line> slotLines, char16_t open = 0, char16_t close = 0)
    {
        Frame& parent = top();
        Item item;
        item.kind = kind;
        item.size = parent.size;
        item.open = open;
        item.close = close;
        item.slotLines = std::move(slotLines);
        parent.line.items.push_back(std::move(item));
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

    Step bar(std::size_t at)
    {
        // A bar closes the innermost open absolute value once its content
        // ends in an operand; otherwise it opens a new one.
        Frame& f = top();
        if (f.kind == FrameKind::AbsoluteValue && !f.line.items.empty() && endsOperand(f.line.items.back())) {
            Frame closed = pop();
            std::vector<Line> slotLines;
            slotLines.push_back(std::move(closed.line));
            appendTemplate(ItemKind::AbsoluteValue, std::move(slotLines), chars::kBar, chars::kBar);
            return std::nullopt;
        }
        return push(FrameKind::AbsoluteValue, at, f.size);
    }

    Step closeParen()
    {
        Frame& f = top();
        if (f.kind == FrameKind::Interval && f.openParens == 0) {
            Frame closed = pop();
            std::vector<Line> slotLines;
            slotLines.push_back(std::move(closed.line));
            appendTemplate(ItemKind::Interval, std::move(slotLines), chars::kOpenBracket, chars::kCloseParen);
            return std::nullopt;
        }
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
            top().numerator = std::move(num.line);
            return std::nullopt;
        }
        case FrameKind::Denominator: {
            Frame den = pop();
            std::vector<Line> slotLines;
            slotLines.push_back(std::move(den.numerator));
            slotLines.push_back(std::move(den.line));
            appendTemplate(ItemKind::Fraction, std::move(slotLines));
            return std::nullopt;
        }
        case FrameKind::Radicand:
        case FrameKind::Exponent: {
            const ItemKind kind = f.kind == FrameKind::Radicand ? ItemKind::SquareRoot : ItemKind::Superscript;
            Frame slot = pop();
            std::vector<Line> slotLines;
            slotLines.push_back(std::move(slot.line));
            appendTemplate(kind, std::move(slotLines));
            return std::nullopt;
        }
        }
        return std::nullopt;
    }

    Step superscript(std::size_t at)
    {
        // The exponent hangs on the character just before it.
        const Line& line = top().line;
        const bool baseOk = !line.items.empty() && line.items.back().isCharacter()
            && (line.items.back().cls == CharClass::Variable || line.items.back().cls == CharClass::Number
                || line.items.back().ch == chars::kCloseParen);
        if (!baseOk)
            return fail(at, "expected a variable, a digit or ')' before '^', found "
                                + (line.items.empty() ? std::string("the start of a line")
                                                      : describeItem(line.items.back())));
        if (auto e = expectOpenBrace("after '^'"))
            return e;
        return push(FrameKind::Exponent, pos_ - 1, SizeLevel::Superscript);
    }

    Step step()
    {
        const std::size_t at = pos_;
        const char16_t c = text_[pos_++];
        switch (c) {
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
