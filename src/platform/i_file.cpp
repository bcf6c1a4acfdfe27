// Files and folders: the path resolver, byte streams, folder tests and the
// per-user data folder.
//
// The game names its data with mixed separators ("\", "/" and the pair "\/")
// and in any letter case, the way a case-blind file system lets it. Here every
// path is normalised to "/" and each component is matched against the disk
// without regard to ASCII case: the exact name first (one stat), else the
// folder's listing. Listings are cached, because start-up resolves several
// hundred picture paths and probes some six hundred board files; a cached
// listing is dropped when this layer creates, renames or deletes anything,
// and is re-read when the folder's modification time or identity changes.
//
// Streams are plain stdio files read and written one byte per character,
// integers as four explicit little-endian bytes. Nothing here ever reads
// past the end of a file: such reads give zeros or empty texts and leave a
// mark (ReadShort) so that loaders can tell a damaged file from a good one.
// A write stream remembers whether every write, the final flush included,
// reached the file (StreamOk), so savers never take a failed write as done.

#include "platform/i_file.h"
#include "platform/i_internal.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

struct StreamData {
    FILE* fp = nullptr;
    bool writing = false;
    bool ok = true;           // every write (and the flush at close) succeeded
    bool short_read = false;  // some read wanted more bytes than the file held
    ~StreamData()
    {
        if (fp)
            std::fclose(fp);
    }
};

namespace {

// ---- path resolution ----

char FoldAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

std::string FoldName(const std::string& s)
{
    std::string r(s);
    for (char& c : r)
        c = FoldAscii(c);
    return r;
}

// A folder's names keyed by their case-folded form. When several names fold
// alike (only possible on a case-sensitive disk), the smallest one wins so the
// choice does not depend on the order readdir happens to give.
struct DirListing {
    dev_t dev = 0;
    ino_t ino = 0;
    struct timespec mtime {};
    std::unordered_map<std::string, std::string> by_folded;
};

std::mutex cache_mutex;
std::unordered_map<std::string, DirListing> dir_cache;

// "" stands for the working folder in system calls.
const char* SysPath(const std::string& p)
{
    return p.empty() ? "." : p.c_str();
}

bool SameTime(const struct timespec& a, const struct timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The entry of `dir` whose name equals `name` regardless of ASCII case, or ""
// when there is none (or `dir` is no readable folder).
std::string FindFolded(const std::string& dir, const std::string& name)
{
    struct stat st;
    if (stat(SysPath(dir), &st) != 0 || !S_ISDIR(st.st_mode))
        return std::string();

    std::lock_guard<std::mutex> lock(cache_mutex);
    auto it = dir_cache.find(dir);
    if (it == dir_cache.end() || it->second.dev != st.st_dev || it->second.ino != st.st_ino ||
        !SameTime(it->second.mtime, st.st_mtim)) {
        DIR* d = opendir(SysPath(dir));
        if (!d) {
            if (it != dir_cache.end())
                dir_cache.erase(it);
            return std::string();
        }
        DirListing listing;
        listing.dev = st.st_dev;
        listing.ino = st.st_ino;
        listing.mtime = st.st_mtim;
        while (struct dirent* e = readdir(d)) {
            std::string entry(e->d_name);
            if (entry == "." || entry == "..")
                continue;
            std::string& slot = listing.by_folded[FoldName(entry)];
            if (slot.empty() || entry < slot)
                slot = entry;
        }
        closedir(d);
        it = dir_cache.insert_or_assign(dir, std::move(listing)).first;
    }
    auto found = it->second.by_folded.find(FoldName(name));
    return found == it->second.by_folded.end() ? std::string() : found->second;
}

// Called after this layer changed a folder's contents, so that the change is
// seen at once even within the file system's timestamp granularity.
void ForgetListings()
{
    std::lock_guard<std::mutex> lock(cache_mutex);
    dir_cache.clear();
}

std::string Join(const std::string& dir, const std::string& name)
{
    if (dir.empty())
        return name;
    if (dir.back() == '/')
        return dir + name;
    return dir + "/" + name;
}

bool Exists(const std::string& p)
{
    struct stat st;
    return stat(SysPath(p), &st) == 0;
}

bool IsDir(const std::string& p)
{
    struct stat st;
    return stat(SysPath(p), &st) == 0 && S_ISDIR(st.st_mode);
}

// ---- stream helpers ----

bool Readable(const TStream& s)
{
    return s && s->fp && !s->writing;
}

bool Writable(const TStream& s)
{
    if (s && s->fp && s->writing)
        return true;
    if (s)
        s->ok = false;   // a write on a closed or read-only stream is a lost write
    return false;
}

void PutBytes(const TStream& s, const void* data, size_t n)
{
    if (!Writable(s) || n == 0)
        return;
    if (std::fwrite(data, 1, n, s->fp) != n)
        s->ok = false;
}

}  // namespace

std::string ResolvePath(const std::string& path)
{
    // Split on either separator; runs of separators (the "\/" pair among
    // them) count as one.
    std::vector<std::string> parts;
    std::string cur;
    for (char c : path) {
        if (c == '/' || c == '\\') {
            if (!cur.empty())
                parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty())
        parts.push_back(cur);

    const bool absolute = !path.empty() && (path[0] == '/' || path[0] == '\\');
    std::string root = absolute ? std::string("/") : platform_config.base_dir;

    std::string whole = root;
    for (const std::string& p : parts)
        whole = Join(whole, p);
    if (parts.empty() || Exists(whole))
        return whole;

    std::string at = root;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& name = parts[i];
        std::string exact = Join(at, name);
        if (name == "." || name == ".." || Exists(exact)) {
            at = exact;
            continue;
        }
        std::string match = FindFolded(at, name);
        if (match.empty()) {
            // Nothing by that name: the rest is taken as given (a file or
            // folder about to be created, or a path that does not exist).
            for (size_t j = i; j < parts.size(); ++j)
                at = Join(at, parts[j]);
            return at;
        }
        at = Join(at, match);
    }
    return at;
}

TStream ReadFile(const std::string& path)
{
    std::string real = ResolvePath(path);
    FILE* fp = std::fopen(SysPath(real), "rbe");
    if (!fp)
        return nullptr;
    struct stat st;
    if (fstat(fileno(fp), &st) != 0 || S_ISDIR(st.st_mode)) {
        std::fclose(fp);   // a folder opens under Linux but is no file
        return nullptr;
    }
    auto s = std::make_shared<StreamData>();
    s->fp = fp;
    return s;
}

TStream WriteFile(const std::string& path)
{
    std::string real = ResolvePath(path);
    FILE* fp = std::fopen(SysPath(real), "wbe");
    ForgetListings();
    if (!fp)
        return nullptr;
    auto s = std::make_shared<StreamData>();
    s->fp = fp;
    s->writing = true;
    return s;
}

void CloseFile(TStream& s)
{
    if (!s || !s->fp)
        return;
    if (s->writing && std::fflush(s->fp) != 0)
        s->ok = false;
    if (std::fclose(s->fp) != 0 && s->writing)
        s->ok = false;
    s->fp = nullptr;
}

bool StreamOk(const TStream& s)
{
    if (!s || !s->ok)
        return false;
    if (s->fp && s->writing && std::ferror(s->fp))
        return false;
    return true;
}

int ReadInt(const TStream& s)
{
    unsigned char b[4] = {0, 0, 0, 0};
    if (!Readable(s)) {
        if (s)
            s->short_read = true;
        return 0;
    }
    size_t got = std::fread(b, 1, 4, s->fp);
    if (got < 4)
        s->short_read = true;
    uint32_t u = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    return int(int32_t(u));
}

void WriteInt(const TStream& s, int v)
{
    uint32_t u = uint32_t(v);
    unsigned char b[4] = {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
    PutBytes(s, b, 4);
}

String ReadString(const TStream& s, int n)
{
    String out;
    if (n <= 0)
        return out;
    if (!Readable(s)) {
        if (s)
            s->short_read = true;
        return out;
    }
    // Read in pieces: a damaged length field may ask for far more than the
    // file holds, and only what is there is kept.
    unsigned char buf[4096];
    long left = n;
    while (left > 0) {
        size_t want = left < long(sizeof buf) ? size_t(left) : sizeof buf;
        size_t got = std::fread(buf, 1, want, s->fp);
        for (size_t i = 0; i < got; ++i)
            out += char16_t(buf[i]);
        left -= long(got);
        if (got < want) {
            s->short_read = true;
            break;
        }
    }
    return out;
}

void WriteString(const TStream& s, const String& str)
{
    std::string bytes;
    bytes.reserve(str.size());
    for (char16_t c : str)
        bytes += char(uint8_t(c & 0xFF));
    PutBytes(s, bytes.data(), bytes.size());
}

String ReadLine(const TStream& s)
{
    String out;
    if (!Readable(s)) {
        if (s)
            s->short_read = true;
        return out;
    }
    int c = getc_unlocked(s->fp);
    if (c == EOF) {
        s->short_read = true;   // no line left at all
        return out;
    }
    while (c != EOF && c != '\n' && c != 0) {
        if (c != '\r')
            out += char16_t(c);
        c = getc_unlocked(s->fp);
    }
    return out;
}

void WriteLine(const TStream& s, const String& str)
{
    WriteString(s, str);
    PutBytes(s, "\r\n", 2);
}

int Eof(const TStream& s)
{
    if (!Readable(s))
        return 1;
    int c = getc_unlocked(s->fp);
    if (c == EOF)
        return 1;
    ungetc(c, s->fp);
    return 0;
}

bool ReadShort(const TStream& s)
{
    return s && s->short_read;
}

bool I_ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error)
{
    FILE* f = std::fopen(SysPath(ResolvePath(path)), "rbe");
    if (!f) {
        error = "cannot be opened";
        return false;
    }
    bool ok = true;
    try {
        uint8_t buf[65536];
        for (;;) {
            size_t n = std::fread(buf, 1, sizeof buf, f);
            bytes.insert(bytes.end(), buf, buf + n);
            if (n < sizeof buf)
                break;
        }
        if (std::ferror(f)) {
            error = "cannot be read";
            ok = false;
        }
    } catch (const std::bad_alloc&) {
        error = "out of memory";
        ok = false;
    }
    std::fclose(f);
    return ok;
}

int ReadDir(const std::string& path)
{
    DIR* d = opendir(SysPath(ResolvePath(path)));
    if (!d)
        return 0;
    closedir(d);
    return 1;
}

bool CreateDir(const std::string& path, int recurse)
{
    std::string real = ResolvePath(path);
    if (real.empty())
        return IsDir(real);
    bool made = false;
    if (recurse) {
        // Every prefix of the resolved path in turn; the resolver has already
        // matched the folders that exist, so only missing ones are made.
        for (size_t pos = 1; pos <= real.size(); ++pos) {
            if (pos != real.size() && real[pos] != '/')
                continue;
            std::string prefix = real.substr(0, pos);
            if (prefix.back() == '/' || IsDir(prefix))
                continue;
            if (mkdir(prefix.c_str(), 0777) == 0)
                made = true;
            else if (errno != EEXIST)
                break;
        }
    } else if (mkdir(real.c_str(), 0777) == 0) {
        made = true;
    }
    if (made)
        ForgetListings();
    return IsDir(real);
}

bool FileExists(const std::string& path)
{
    struct stat st;
    return stat(SysPath(ResolvePath(path)), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool RenameFile(const std::string& from, const std::string& to)
{
    std::string src = ResolvePath(from);
    std::string dst = ResolvePath(to);
    bool done = std::rename(SysPath(src), SysPath(dst)) == 0;
    ForgetListings();
    return done;
}

bool DeleteFile(const std::string& path)
{
    bool done = unlink(SysPath(ResolvePath(path))) == 0;
    ForgetListings();
    return done;
}

std::string ccGetSpecialFolder(int folder_id)
{
    const int CSIDL_APPDATA = 26;
    if (folder_id != CSIDL_APPDATA)
        return std::string();
    std::string base = platform_config.user_base;
    if (base.empty()) {
        // The XDG data home; a relative value is to be ignored by convention.
        const char* xdg = std::getenv("XDG_DATA_HOME");
        if (xdg && xdg[0] == '/') {
            base = xdg;
        } else {
            const char* home = std::getenv("HOME");
            if (home && home[0])
                base = Join(home, ".local/share");
        }
    }
    if (base.empty())
        return std::string();
    if (base.back() != '/')
        base += '/';
    return base;
}
