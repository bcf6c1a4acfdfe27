// Diagnostics: the hook every loader reports a missing file to, and the
// breadcrumb of the last set-up, load or frame function entered.
#pragma once

#include <string>

// Name of the last function that marked itself (a few add their arguments).
// The game never reads it; it is there for whoever looks at a crash.
extern std::string where;

// One diagnostic line on standard error: "typ: value". A line equal to the
// one before is counted instead of repeated (a missing picture drawn every
// frame would otherwise flood the log); the count is written when the next
// different line arrives.
void protokoll(const std::string& typ, const std::string& value);
