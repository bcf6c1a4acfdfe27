// Tests of the string, maths and random-number helpers: the 1-based text
// functions on short and empty strings, the integer parser, the byte and
// UTF-8 conversions, and a random generator that is inclusive and repeats
// exactly for a seed.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/i_system.h"

namespace {

// Converts a narrow literal into the library's String through ToString16, so each case table can
// stay in plain literals.
String U(const char* s)
{
    return ToString16(s);
}

TEST(PlatformString, LeftMidOnShortAndEmptyStrings)
{
    struct LeftCase {
        const char* s;
        int n;
        const char* want;
    };
    // Left takes the first n characters: an n above the length returns the whole string, and zero
    // or a negative n returns an empty string, as "abc" with 13, 0 and -2 show.
    const LeftCase lefts[] = {
        {"---001---xyz", 9, "---001---"}, {"abc", 13, "abc"}, {"abc", 3, "abc"}, {"abc", 0, ""},
        {"abc", -2, ""},                   {"", 4, ""},        {"text end", 8, "text end"},
    };
    for (const LeftCase& c : lefts)
        EXPECT_EQ(Left(U(c.s), c.n), U(c.want)) << c.s << " " << c.n;

    struct MidCase {
        const char* s;
        int start, count;
        const char* want;
    };
    // Mid counts from 1, and a count of -1 means "to the end". A start below 1 still counts its
    // characters from that start, so 0 with count 2 covers positions 0 and 1 and yields "a". The
    // INT_MAX rows check that start plus count does not wrap. In the last row "key column 13" is
    // 13 characters long, so position 14 is the 'v'.
    const MidCase mids[] = {
        {"abcdef", 1, -1, "abcdef"},
        {"abcdef", 3, -1, "cdef"},
        {"abcdef", 2, 3, "bcd"},
        {"abcdef", 6, 1, "f"},
        {"abcdef", 5, 10, "ef"},
        {"abcdef", 7, -1, ""},
        {"abcdef", 100, 2, ""},
        {"abcdef", 0, 2, "a"},     // position 0 does not exist, position 1 does
        {"abcdef", -5, -1, "abcdef"},
        {"abcdef", 2, 0, ""},
        {"abcdef", INT_MAX, INT_MAX, ""},
        {"abcdef", 3, INT_MAX, "cdef"},
        {"", 1, -1, ""},
        {"", 14, -1, ""},
        {"key column 13value", 14, -1, "value"},
    };
    for (const MidCase& c : mids)
        EXPECT_EQ(Mid(U(c.s), c.start, c.count), U(c.want)) << c.s << " " << c.start << " " << c.count;
    // Without a count, Mid runs to the end, like a count of -1.
    EXPECT_EQ(Mid(U("abcdef"), 4), U("def"));
}

TEST(PlatformString, TrimDropsControlAndBlankAtBothEnds)
{
    struct Case {
        String s;
        String want;
    };
    // The raw cases show the trimmed set: codes 1, 31 and 32 are dropped at either end but kept
    // between other characters, while 33 and 160 count as text.
    const Case cases[] = {
        {U(""), U("")},
        {U("   "), U("")},
        {U("\t two  words \t\r"), U("two  words")},
        {U("x"), U("x")},
        {String{1, u'a', 31, u'b', 32}, String{u'a', 31, u'b'}},
        {String{u' ', 33, u' '}, String{33}},
        {String{char16_t(0xA0), u'a'}, String{char16_t(0xA0), u'a'}},   // code 160 is no blank here
    };
    for (const Case& c : cases)
        EXPECT_EQ(Trim(c.s), c.want) << ToUtf8(c.s);
}

TEST(PlatformString, ValReadsTheLeadingInteger)
{
    struct Case {
        const char* s;
        int want;
    };
    // Val skips leading blanks and tabs, takes at most one sign and stops at the first non-digit.
    // It saturates instead of wrapping: "2147483648" and longer digit runs give INT_MAX, and their
    // negatives give INT_MIN.
    const Case cases[] = {
        {"  -12x", -12},
        {"+7", 7},
        {"abc", 0},
        {"", 0},
        {"280", 280},
        {"-1", -1},
        {"\t 42 ", 42},
        {"007", 7},
        {"-", 0},
        {"+-3", 0},
        {"- 3", 0},
        {"12 34", 12},
        {"3.9", 3},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", INT_MAX},
        {"99999999999999999999999999999999", INT_MAX},
        {"-99999999999999999999999999999999", INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Val(U(c.s)), c.want) << '"' << c.s << '"';
    // A 100000-digit string must still saturate to INT_MAX rather than overflow partway through.
    EXPECT_EQ(Val(String(100000, u'9')), INT_MAX);
}

TEST(PlatformString, StrAndValRoundTrip)
{
    for (int v : {0, 1, -1, 280, -9999, 100000, INT_MAX, INT_MIN}) {
        String s = Str(v);
        EXPECT_EQ(Val(s), v);
        // Comparing through ToLatin1 checks that Str writes the same digits and sign as
        // std::to_string, including for INT_MIN.
        EXPECT_EQ(ToLatin1(s), std::to_string(v));
    }
}

TEST(PlatformString, ByteAndUtf8Conversions)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    // Every byte 0..255 must become the code unit of the same value. The bytes at 128 and above
    // must not be sign-extended where char is signed.
    String wide = ToString16(all);
    ASSERT_EQ(wide.size(), 256u);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(int(wide[size_t(b)]), b);
    EXPECT_EQ(ToLatin1(wide), all);
    // ToLatin1 keeps only the low 8 bits of each unit, so 0x1E9 becomes 0xE9 and 0x4141 becomes
    // 0x41.
    EXPECT_EQ(ToLatin1(String{char16_t(0x1E9), char16_t(0x4141)}), std::string("\xe9\x41"));

    struct Case {
        String s;
        std::string utf8;
    };
    // The UTF-8 cases cover one-, two-, three- and four-byte outputs. A surrogate without its
    // partner, high or low, becomes the same three-byte sequence, and encoding goes on with the
    // next unit.
    const Case cases[] = {
        {U("plain"), "plain"},
        {String{0xE9}, "\xc3\xa9"},
        {String{0x20AC}, "\xe2\x82\xac"},
        {String{0xD83D, 0xDE00}, "\xf0\x9f\x98\x80"},
        {String{0xD83D}, "\xef\xbf\xbd"},           // lone high surrogate
        {String{0xDE00, u'a'}, "\xef\xbf\xbd" "a"},  // lone low surrogate
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToUtf8(c.s), c.utf8);
}

TEST(PlatformMaths, DegreesAndRoots)
{
    struct Case {
        float deg, sin, cos;
    };
    // Sin and Cos take degrees, and 450 must wrap onto 90.
    const Case cases[] = {
        {0, 0, 1}, {30, 0.5f, 0.8660254f}, {90, 1, 0}, {180, 0, -1}, {270, -1, 0}, {-90, -1, 0}, {450, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Sin(c.deg), c.sin, 1e-6) << c.deg;
        EXPECT_NEAR(Cos(c.deg), c.cos, 1e-6) << c.deg;
    }
    // Sqr returns the square root here, 16 giving 4, and 0 must give exactly 0.
    EXPECT_FLOAT_EQ(Sqr(16.0f), 4.0f);
    EXPECT_FLOAT_EQ(Sqr(2.0f), 1.4142135f);
    EXPECT_EQ(Sqr(0.0f), 0.0f);
}

class RandomTest : public ::testing::Test {
protected:
    // platform_config is global, so each test copies it before changing fixed_seed or seed and
    // restores it afterwards, keeping the next test unaffected.
    void SetUp() override { saved_ = platform_config; }
    void TearDown() override { platform_config = saved_; }
    PlatformConfig saved_;
};

TEST_F(RandomTest, BoundsAreInclusive)
{
    // With fixed_seed off, SeedRnd uses its argument, so this run is reproducible.
    platform_config.fixed_seed = false;
    SeedRnd(12345);
    struct Case {
        int lo, hi;
    };
    // The {5, 3} case passes the bounds reversed, so the checks below take the min and max before
    // testing the range.
    const Case cases[] = {{1, 8}, {-100, 100}, {0, 1}, {1, 1}, {0, 0}, {5, 3}, {-3, -3}};
    for (const Case& c : cases) {
        int lo = std::min(c.lo, c.hi), hi = std::max(c.lo, c.hi);
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) {
            int v = Rand(c.lo, c.hi);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            seen.insert(v);
        }
        // Both ends must appear: {1, 8} must produce 8 distinct values, and -100..100 must produce
        // 201 within the 5000 draws.
        EXPECT_EQ(int(seen.size()), hi - lo + 1) << c.lo << ".." << c.hi;
    }
    for (int i = 0; i < 1000; ++i) {
        // The width of this range, hi - lo + 1, does not fit in an int, so the test only needs the
        // call to return.
        int v = Rand(INT_MIN, INT_MAX);   // the whole range: no overflow
        (void)v;
        // A range that ends at INT_MAX must not overflow when it is mapped.
        int w = Rand(INT_MAX - 1, INT_MAX);
        EXPECT_GE(w, INT_MAX - 1);
        double d = Rnd01();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
}

TEST_F(RandomTest, SameSeedSameSequenceEverywhere)
{
    platform_config.fixed_seed = false;
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 12; ++i)
            v.push_back(Rand(1, 6));
        v.push_back(Rand(0, 100000));
        v.push_back(Rand(INT_MIN, INT_MAX));
        return v;
    };
    // Reseeding with the same value must restart the same sequence, including the two wide-range
    // draws at the end.
    SeedRnd(5489);
    std::vector<int> a = draw();
    SeedRnd(5489);
    EXPECT_EQ(draw(), a);
    // Pinned values: the generator and the range mapping are our own, so a
    // seed gives these numbers with every compiler and standard library.
    const std::vector<int> pinned = {3, 1, 3, 6, 5, 2, 6, 6, 1, 2, 2, 6, 28779, -1338389222};
    EXPECT_EQ(a, pinned);
    SeedRnd(5490);
    // A neighbouring seed must give a different sequence.
    EXPECT_NE(draw(), a);
}

TEST_F(RandomTest, FixedSeedReplacesTheArgument)
{
    // With fixed_seed on, SeedRnd ignores its argument and uses platform_config.seed, so seeds 1
    // and 987654321 must yield the same 20 draws.
    platform_config.fixed_seed = true;
    platform_config.seed = 77;
    SeedRnd(1);
    std::vector<int> a;
    for (int i = 0; i < 20; ++i)
        a.push_back(Rand(-1000, 1000));
    SeedRnd(987654321);
    std::vector<int> b;
    for (int i = 0; i < 20; ++i)
        b.push_back(Rand(-1000, 1000));
    EXPECT_EQ(a, b);
}

}  // namespace
