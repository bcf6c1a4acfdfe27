// Diagnostics: the hook every loader reports a missing file to, the way a
// file's text is shown in a report, and the breadcrumb of the last set-up,
// load or frame function entered.
#pragma once

#include <string>

#include "platform/platform.h"

// Name of the last function that marked itself (a few add their arguments).
// The game never reads it; it is there for whoever looks at a crash.
extern std::string where;

// One diagnostic line on standard error: "typ: value". A line equal to the
// one before is counted instead of repeated (a missing picture drawn every
// frame would otherwise flood the log); the count is written when the next
// different line arrives.
void protokoll(const std::string& typ, const std::string& value);

// A file's text as a report shows it, in UTF-8: every control character
// (codes below 32, 127, and 128 to 159) is written as \xHH and a backslash
// as \\, so what a file holds is read on the terminal and never acted on
// (an escape sequence would clear or retitle it, a BEL ring it). Every text
// a report copies from a file goes through it.
std::string reportedtext(const String& text);
