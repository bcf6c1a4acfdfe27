// Diagnostics. Nothing the player sees depends on this unit: a missing
// picture or sound, a file that could not be written or the display modes
// found are written to standard error for whoever runs the game from a
// terminal, and `where` names the last function that marked itself.
#include "frame/bugreport.h"

#include <cstdio>

std::string where;

namespace {
std::string lastline;
long repeats = 0;
}

void protokoll(const std::string& typ, const std::string& value)
{
    const std::string line = typ + ": " + value;
    if (line == lastline) {
        ++repeats;
        return;
    }
    if (repeats > 0) std::fprintf(stderr, "protokoll: the line before came %ld more times\n", repeats);
    repeats = 0;
    lastline = line;
    std::fprintf(stderr, "protokoll: %s\n", line.c_str());
    std::fflush(stderr);
}

std::string reportedtext(const String& text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    String plain;
    for (const char16_t c : text) {
        const bool control = c < 32 || (c >= 127 && c <= 159);
        if (!control && c != u'\\') {
            plain += c;
            continue;
        }
        out += ToUtf8(plain);
        plain.clear();
        if (c == u'\\')
            out += "\\\\";
        else
            out += std::string("\\x") + hex[c >> 4] + hex[c & 15];
    }
    return out + ToUtf8(plain);
}
