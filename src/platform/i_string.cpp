// Strings, maths and random numbers.
//
// Texts are 16-bit characters in memory (std::u16string) and one byte per
// character on disk, so the conversions here map bytes 0..255 straight onto
// character codes and back. Positions are 1-based, as the game counts them,
// and every helper answers out-of-range arguments with what exists instead of
// failing: texts come from data files the player may have edited.
//
// Random numbers come from one std::mt19937. The mapping onto a range is
// written out here (rejection sampling) rather than taken from the standard
// library's distributions, whose results differ between library vendors:
// a fixed seed must give the same game on every machine.

#include <climits>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "platform/i_system.h"

namespace {

std::mt19937 rng;

constexpr double kRadPerDegree = 3.14159265358979323846 / 180.0;

bool IsWhite(char16_t c)
{
    return c == ' ' || (c >= 9 && c <= 13);
}

}  // namespace

// ---- random numbers ----

void SeedRnd(uint32_t seed)
{
    rng.seed(platform_config.fixed_seed ? platform_config.seed : seed);
}

int Rand(int min, int max)
{
    if (min > max) {
        int t = min;
        min = max;
        max = t;
    }
    // Number of values in the range, 1 .. 2^32.
    const uint64_t count = uint64_t(int64_t(max) - int64_t(min)) + 1;
    uint64_t draw;
    if (count == (uint64_t(1) << 32)) {
        draw = rng();
    } else {
        // Accept only draws below the largest multiple of count, so every
        // value of the range is equally likely.
        const uint64_t limit = (uint64_t(1) << 32) - ((uint64_t(1) << 32) % count);
        uint64_t x;
        do {
            x = rng();
        } while (x >= limit);
        draw = x % count;
    }
    return int(int64_t(min) + int64_t(draw));
}

double Rnd01()
{
    return double(rng()) / 4294967296.0;
}

// ---- maths ----

float Sin(float degrees)
{
    return float(std::sin(double(degrees) * kRadPerDegree));
}

float Cos(float degrees)
{
    return float(std::cos(double(degrees) * kRadPerDegree));
}

float Sqr(float x)
{
    return std::sqrt(x);
}

// ---- strings ----

String Left(const String& s, int n)
{
    if (n <= 0)
        return String();
    if (size_t(n) >= s.size())
        return s;
    return s.substr(0, size_t(n));
}

String Mid(const String& s, int start, int count)
{
    // Characters start .. start + count - 1 (1-based), of which only those
    // that exist are returned; a negative count means "to the end".
    const int64_t len = int64_t(s.size());
    int64_t first = start;
    int64_t last = count < 0 ? len : int64_t(start) + int64_t(count) - 1;
    if (first < 1)
        first = 1;
    if (last > len)
        last = len;
    if (first > last)
        return String();
    return s.substr(size_t(first - 1), size_t(last - first + 1));
}

String Trim(const String& s)
{
    size_t a = 0, b = s.size();
    while (a < b && s[a] <= 32)
        ++a;
    while (b > a && s[b - 1] <= 32)
        --b;
    return s.substr(a, b - a);
}

String Str(int v)
{
    return ToString16(std::to_string(v));
}

int Val(const String& s)
{
    size_t i = 0;
    while (i < s.size() && IsWhite(s[i]))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    // Accumulate with a ceiling just above the int range, so that any number
    // of digits stays defined and clamps to INT_MIN .. INT_MAX.
    const int64_t ceiling = int64_t(INT_MAX) + 1;
    int64_t v = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        v = v * 10 + (s[i] - '0');
        if (v > ceiling)
            v = ceiling;
        ++i;
    }
    if (negative)
        v = -v;
    if (v > INT_MAX)
        v = INT_MAX;
    if (v < INT_MIN)
        v = INT_MIN;
    return int(v);
}

String ToString16(const std::string& latin1)
{
    String out;
    out.reserve(latin1.size());
    for (char c : latin1)
        out += char16_t(uint8_t(c));
    return out;
}

std::string ToLatin1(const String& s)
{
    std::string out;
    out.reserve(s.size());
    for (char16_t c : s)
        out += char(uint8_t(c & 0xFF));
    return out;
}

std::string ToUtf8(const String& s)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        uint32_t cp = s[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
            s[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (uint32_t(s[i + 1]) - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;   // an unpaired surrogate has no UTF-8 form
        }
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    return out;
}
