/*
 * Parses layout text by recursive descent, with one position and one line counter shared by all
 * steps: a document is one object, an object holds properties and nested objects up to its 'end',
 * and each value's kind is chosen by its first character. Blanks are skipped before each token,
 * and newlines are counted only there, since no token spans lines. Every error throws LayoutError
 * carrying the current line, and both object and value nesting are cut off past a fixed depth.
 */
#include "framework/layout/LayoutParser.h"

#include "framework/layout/LayoutError.h"

#include <cctype>
#include <charconv>

namespace fundara::framework {

namespace {

// Objects count one level per nesting and values one per property, list or collection step, so a
// layout may nest at most 65 objects.
constexpr int maxDepth = 64;

bool isIdentifierStart(char ch) {
    return std::isalpha(static_cast<unsigned char>(ch)) || ch == '_';
}
bool isIdentifierPart(char ch) {
    // Dots count as name characters so a path such as Font.Style reads as one identifier.
    return isIdentifierStart(ch) || std::isdigit(static_cast<unsigned char>(ch)) || ch == '.';
}

// Standard UTF-8: 0xE9 gives C3 A9 and 0x20AC gives E2 82 AC.
void appendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    LayoutObject Document() {
        LayoutObject root = Object(0);
        SkipBlanks();
        if (!AtEnd())
            Fail("text after the last 'end'");
        return root;
    }

private:
    [[noreturn]] void Fail(const std::string& problem) const { throw LayoutError(line_, problem); }

    bool AtEnd() const { return position_ >= text_.size(); }
    // At the end Peek yields '\0', which matches no token, so callers compare without checking
    // bounds.
    char Peek() const { return AtEnd() ? '\0' : text_[position_]; }

    void SkipBlanks() {
        while (!AtEnd() && std::isspace(static_cast<unsigned char>(Peek()))) {
            if (Peek() == '\n')
                ++line_;
            ++position_;
        }
    }

    void Expect(char ch) {
        SkipBlanks();
        if (Peek() != ch)
            Fail(std::string("'") + ch + "' expected");
        ++position_;
    }

    std::string Identifier() {
        SkipBlanks();
        if (!isIdentifierStart(Peek()))
            Fail("a name expected");
        const size_t start = position_;
        while (!AtEnd() && isIdentifierPart(Peek()))
            ++position_;
        return std::string(text_.substr(start, position_ - start));
    }

    bool NextWordIs(std::string_view word) {
        SkipBlanks();
        const size_t end = position_ + word.size();
        // The word must end at a non-name character, so 'ending' or 'end1' are not taken for
        // 'end'.
        if (text_.substr(position_, word.size()) != word ||
            (end < text_.size() && isIdentifierPart(text_[end])))
            return false;
        return true;
    }

    LayoutObject Object(int depth) {
        if (depth > maxDepth)
            Fail("objects nested too deeply");
        SkipBlanks();
        LayoutObject object;
        // Recorded after the blanks, so it is the line of the word 'object'.
        object.line = line_;
        if (Identifier() != "object")
            Fail("'object' expected");
        object.name = Identifier();
        Expect(':');
        object.className = Identifier();
        for (;;) {
            // At the end of the text neither word matches and Property fails with "'end'
            // expected".
            if (NextWordIs("end")) {
                position_ += 3;
                return object;
            }
            if (NextWordIs("object"))
                object.children.push_back(Object(depth + 1));
            else
                object.properties.push_back(Property(depth));
        }
    }

    LayoutProperty Property(int depth) {
        SkipBlanks();
        if (AtEnd())
            Fail("'end' expected");
        LayoutProperty property;
        property.line = line_;
        property.path = Identifier();
        Expect('=');
        property.value = Value(depth + 1);
        return property;
    }

    LayoutValue Value(int depth) {
        if (depth > maxDepth)
            Fail("values nested too deeply");
        SkipBlanks();
        LayoutValue value;
        value.line = line_;
        const char ch = Peek();
        // '#' also starts a string, since a string may begin with a character code.
        if (ch == '\'' || ch == '#')
            value.value = String();
        else if (ch == '-' || ch == '+' || ch == '$' || std::isdigit(static_cast<unsigned char>(ch)))
            value.value = Number();
        else if (ch == '[')
            value.value = Set();
        else if (ch == '{')
            value.value = Bytes();
        else if (ch == '(')
            value.value = List(depth);
        else if (ch == '<')
            value.value = Collection(depth);
        else if (isIdentifierStart(ch))
            value.value = LayoutIdentifier{Identifier()};
        else
            Fail("a value expected");
        return value;
    }

    // 'abc' #13#10 'def' + 'ghi': quoted pieces, character codes and '+' joins, one string.
    std::string String() {
        std::string out;
        for (;;) {
            if (Peek() == '\'')
                QuotedPiece(out);
            else if (Peek() == '#')
                CharacterCode(out);
            else
                break;
            // After a piece, looks past blanks: a '+' must lead to another piece, a '#' continues
            // the string even after blanks, and anything else rewinds position and line so the
            // caller reads those blanks again. So #13'b' joins, but 'a' 'b' without '+' ends after
            // 'a'.
            const size_t save = position_;
            const int saveLine = line_;
            SkipBlanks();
            if (Peek() == '+') {
                ++position_;
                SkipBlanks();
                if (Peek() != '\'' && Peek() != '#')
                    Fail("a string expected after '+'");
            } else if (Peek() != '#') {
                position_ = save;
                line_ = saveLine;
            }
        }
        return out;
    }

    void QuotedPiece(std::string& out) {
        for (++position_;; ++position_) {
            // Strings may not run across a newline, which is why line_ needs no counting here.
            if (AtEnd() || Peek() == '\n')
                Fail("unterminated string");
            if (Peek() == '\'') {
                // A doubled quote is one quote: 'it''s' reads as it's.
                if (position_ + 1 < text_.size() && text_[position_ + 1] == '\'') {
                    out += '\'';
                    ++position_;
                    continue;
                }
                ++position_;
                return;
            }
            out += Peek();
        }
    }

    void CharacterCode(std::string& out) {
        ++position_;
        const size_t start = position_;
        while (!AtEnd() && std::isdigit(static_cast<unsigned char>(Peek())))
            ++position_;
        uint32_t code = 0;
        const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + position_, code);
        // No digits, a value too big for 32 bits, a code above 0x10FFFF or a surrogate fail, so
        // appendUtf8 only receives valid code points.
        if (error != std::errc() || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            Fail("a character code expected after '#'");
        appendUtf8(out, code);
    }

    std::variant<int64_t, double, std::string, LayoutIdentifier, LayoutSet, LayoutBytes, LayoutList,
                 LayoutCollection>
    Number() {
        const size_t start = position_;
        if (Peek() == '-' || Peek() == '+')
            ++position_;
        if (Peek() == '$')
            return HexNumber(start);
        // Takes letters, digits and dots, and a sign only right after e or E, so 1.5e-3 is read
        // whole; 0x20 lowercases the letter.
        while (!AtEnd() && (std::isalnum(static_cast<unsigned char>(Peek())) || Peek() == '.' ||
                            ((Peek() == '-' || Peek() == '+') && (text_[position_ - 1] | 0x20) == 'e')))
            ++position_;
        std::string_view digits = text_.substr(start, position_ - start);
        // std::from_chars accepts a leading minus but not a plus.
        if (digits.starts_with('+'))
            digits.remove_prefix(1);
        int64_t integer = 0;
        auto result = std::from_chars(digits.data(), digits.data() + digits.size(), integer);
        // Integer first, which must use every character: 12 is an integer, while 1.5 or a value
        // beyond int64 falls through to the double parse.
        if (result.ec == std::errc() && result.ptr == digits.data() + digits.size())
            return integer;
        double number = 0;
        auto real = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // Leftovers such as 12px make it fail.
        if (real.ec != std::errc() || real.ptr != digits.data() + digits.size())
            Fail("'" + std::string(digits) + "' is not a number");
        return number;
    }

    int64_t HexNumber(size_t start) {
        // Only a minus counts; a plus before '$' was already skipped.
        const bool negative = text_[start] == '-';
        const size_t digitsStart = ++position_;
        while (!AtEnd() && std::isxdigit(static_cast<unsigned char>(Peek())))
            ++position_;
        uint64_t value = 0;
        const auto [end, error] =
            std::from_chars(text_.data() + digitsStart, text_.data() + position_, value, 16);
        // A dollar sign with no digits, or more hex digits than 64 bits hold, fails.
        if (error != std::errc())
            Fail("a hexadecimal number expected after '$'");
        // -$1 gives 0 - 1, the largest uint64, which converts to -1.
        return int64_t(negative ? 0 - value : value); // wraps like the 64-bit value it stands for
    }

    LayoutSet Set() {
        ++position_;
        LayoutSet set;
        SkipBlanks();
        // An empty set [] is allowed; otherwise names are separated by commas, and a trailing
        // comma fails on the missing name.
        if (Peek() == ']') {
            ++position_;
            return set;
        }
        for (;;) {
            set.push_back(Identifier());
            SkipBlanks();
            if (Peek() == ']') {
                ++position_;
                return set;
            }
            Expect(',');
        }
    }

    LayoutBytes Bytes() {
        ++position_;
        LayoutBytes bytes;
        // high holds the first digit of a pair and is -1 between bytes; blanks may fall anywhere,
        // so {0A F F} gives 0A FF.
        int high = -1;
        for (;; ++position_) {
            SkipBlanks();
            if (AtEnd())
                Fail("'}' expected");
            if (Peek() == '}')
                break;
            const char ch = Peek();
            if (!std::isxdigit(static_cast<unsigned char>(ch)))
                Fail("hexadecimal digits expected in '{...}'");
            const int digit =
                std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0' : (ch | 0x20) - 'a' + 10;
            if (high < 0) {
                high = digit;
            } else {
                bytes.push_back(uint8_t(high * 16 + digit));
                high = -1;
            }
        }
        if (high >= 0)
            Fail("an odd number of hexadecimal digits");
        ++position_;
        return bytes;
    }

    LayoutList List(int depth) {
        ++position_;
        LayoutList list;
        for (;;) {
            SkipBlanks();
            if (Peek() == ')') {
                ++position_;
                return list;
            }
            if (AtEnd())
                Fail("')' expected");
            list.push_back(Value(depth + 1));
        }
    }

    LayoutCollection Collection(int depth) {
        ++position_;
        LayoutCollection items;
        for (;;) {
            SkipBlanks();
            if (Peek() == '>') {
                ++position_;
                return items;
            }
            if (Identifier() != "item")
                Fail("'item' expected");
            LayoutItem item;
            // An item's properties run until its 'end'; the text ending first fails inside
            // Property.
            while (!NextWordIs("end"))
                item.push_back(Property(depth));
            position_ += 3;
            items.push_back(std::move(item));
        }
    }

    std::string_view text_;
    size_t position_ = 0;
    int line_ = 1;
};

} // namespace

LayoutObject ParseLayout(std::string_view text) {
    return Parser(text).Document();
}

} // namespace fundara::framework
