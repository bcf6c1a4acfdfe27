// Files and folders.
//
// Paths may use "\" or "/" as separators (a "\/" pair is one separator) and
// any letter case: every component is matched case-insensitively against
// what is on disk. Relative paths start at platform_config.base_dir.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/i_system.h"

struct StreamData;
using TStream = std::shared_ptr<StreamData>;

// The real path on disk that a game path names (the existing entry when one
// matches regardless of case; else the path with "/" separators).
std::string ResolvePath(const std::string& path);

TStream ReadFile(const std::string& path);    // null when it cannot be opened
// Called with the path as the game spelled it whenever a file is opened for
// reading (streams, pictures, sounds); null for none. For tests that check
// what the game reads.
using ReadHook = void (*)(const std::string& path);
void SetReadHook(ReadHook hook);
TStream WriteFile(const std::string& path);   // creates or truncates; null on failure
void CloseFile(TStream& s);                   // flushes and closes; null does nothing
inline void CloseStream(TStream& s) { CloseFile(s); }
// True when every write since opening reached the file (checked by savers that
// must not take a failed write as done). Closing flushes first.
bool StreamOk(const TStream& s);

int ReadInt(const TStream& s);                 // 32-bit little-endian; 0 past the end
void WriteInt(const TStream& s, int v);
String ReadString(const TStream& s, int n);    // n bytes, one character each
void WriteString(const TStream& s, const String& str);   // low 8 bits per character
// A line ends at LF, NUL or the end of the file; every CR is dropped; after
// the end every read gives "". `held`, when given, receives the line as the
// file holds it, its CRs kept (for reports that show a line as it stands).
String ReadLine(const TStream& s, String* held = nullptr);
// What ended the last line ReadLine gave: '\n', 0 (a NUL byte) or -1 (the end
// of the file, or no line read yet). A reader that names lines as a person
// counts them in an editor counts only the '\n' ends.
int LineEnd(const TStream& s);
void WriteLine(const TStream& s, const String& str);     // then CR LF
int Eof(const TStream& s);
// True once a read has wanted more bytes than the file held (a ReadInt or
// ReadString that ran into the end, or a ReadLine with no line left). It
// stays true, so a loader can read a whole record and then ask once whether
// the file was too short.
bool ReadShort(const TStream& s);

int ReadDir(const std::string& path);          // 1 when the folder exists
// True when the folder exists afterwards. When it does not and `why` is
// given, it says what stood in the way ("/a/b is a file, not a folder",
// "/a is read-only", ...).
bool CreateDir(const std::string& path, int recurse, std::string* why = nullptr);
bool FileExists(const std::string& path);      // a file (or a link to one), not a folder
// True when anything at all stands under that name: a file, a folder, a
// FIFO, a link, even one that leads nowhere or round in a loop.
bool NameTaken(const std::string& path);
// The path as this system spells it: every separator "/", runs of them
// (the "\/" pair among them) one; nothing is looked up on the disk.
std::string SystemPath(const std::string& path);
// Renames over an existing file (both paths resolved); false on failure.
bool RenameFile(const std::string& from, const std::string& to);
bool DeleteFile(const std::string& path);
