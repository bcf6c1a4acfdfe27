// Platform start-up, the diagnostic hook, strings, maths, random numbers and
// the operating-system services.
//
// This header is the contract between the game and src/platform, the only
// code that touches SDL. The game is written against these names; the
// headless runner and the tests set the run options in PlatformConfig before
// PlatformInit.
#pragma once

#include <cstdint>
#include <string>

// Texts are 16-bit characters in memory; files hold one byte per character.
using String = std::u16string;

// How the platform runs. The game itself never fills this: the thin mains do.
struct PlatformConfig {
    bool headless = false;      // no display server, no audio device, virtual clock
    int desktop_w = 0;          // > 0: pretend the desktop has this size instead of asking
    int desktop_h = 0;          //   the system; GraphicsModeExists takes any size that fits
    bool fixed_seed = false;    // SeedRnd takes `seed` instead of its argument
    uint32_t seed = 0;
    std::string base_dir;       // folder that relative paths start from ("" = working folder)
    std::string user_base;      // stands for the XDG data home when not empty (tests)
    bool no_drawing = false;    // headless only: frames are worked out but nothing is
                                //   drawn (long autoplay runs); shots come out black
};
extern PlatformConfig platform_config;

// Step 1 of start-up: brings up video, audio, input, timers and files.
// Returns false (after reporting why) only when nothing at all can run.
bool PlatformInit(const PlatformConfig& config);
void PlatformShutdown();

// Diagnostics. The platform reports missing or broken files and failed calls
// here; the game installs its own `protokoll` as the hook.
using DiagnosticHook = void (*)(const std::string& typ, const std::string& value);
void SetDiagnosticHook(DiagnosticHook hook);
void PlatformReport(const std::string& typ, const std::string& value);

// Random numbers. Rand includes both bounds; with fixed_seed the argument of
// SeedRnd is replaced by the configured seed.
void SeedRnd(uint32_t seed);
int Rand(int min, int max);
double Rnd01();   // uniform in [0, 1), drawn from the same generator

// Degree trigonometry and square root.
float Sin(float degrees);
float Cos(float degrees);
float Sqr(float x);

// Strings of 16-bit characters. Positions are 1-based as the game uses them.
String Left(const String& s, int n);
String Mid(const String& s, int start, int count = -1);
String Trim(const String& s);        // drops leading and trailing codes <= 32
String Str(int v);                   // decimal, "-" for negatives
int Val(const String& s);            // leading integer after white space; 0 when none
String ToString16(const std::string& latin1);   // one byte per character
std::string ToLatin1(const String& s);           // low 8 bits of each character
std::string ToUtf8(const String& s);             // for logs and JSON

// Operating-system services.
// The roaming application-data folder: $XDG_DATA_HOME, else $HOME/.local/share,
// else the user's home folder from the user database + "/.local/share";
// followed by "/". "" when none of them names a folder. Creates nothing.
std::string ccGetSpecialFolder(int folder_id);
// The current user's home folder as the user database has it; "" when the
// user has no entry there (or it names no absolute folder).
std::string UserDatabaseHome();
void DesktopSize(int& w, int& h);
void ccSetIcon(const std::string& ico_path);     // first icon of an .ico file
void ccEnableMinimize();
void ccMinimiseWindow();
void SetWindowCaption(const std::string& caption);
void Print(const std::string& line);             // a line on standard output
// The folder that holds the running program, without a trailing "/", found
// through /proc/self/exe (links resolved); "" when the system cannot say.
std::string ProgramFolder();
