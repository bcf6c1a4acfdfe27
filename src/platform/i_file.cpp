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
//
// Only regular files are read, and no open ever waits: a FIFO put where a
// file belongs would otherwise hold start-up forever, and a link to a device
// such as /dev/zero would be read until memory runs out. Every file
// read through a stream (texts, settings, boards, profiles, best times) is
// small, so a stream reads at most a megabyte and a line keeps at most
// 128 K characters; what lies beyond is reported once and left unread, as if the file
// ended there.
// A write stream remembers whether every write, the final flush included,
// reached the file (StreamOk), so savers never take a failed write as done.
// Closing a write stream also waits until the file's bytes are on the disk:
// a save made as "write a temporary file, close, rename it over the old one"
// then leaves the old file or the new one, whole, even when the machine
// stops in between (without the wait, a file system may record the rename
// before the bytes and leave an empty file).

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
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {
constexpr size_t kMaxStreamBytes = 1u << 20;
constexpr size_t kMaxLineChars = 1u << 17;
}  // namespace

struct StreamData {
    FILE* fp = nullptr;
    std::string path;                 // as resolved, for reports
    bool writing = false;
    bool ok = true;                   // every write (and the flush at close) succeeded
    bool short_read = false;          // some read wanted more bytes than the file held
    size_t budget = kMaxStreamBytes;  // bytes a read stream may still take
    bool over = false;                // the file went on past the budget (reported)
    int line_end = -1;                // what ended the last line read: '\n', 0 (a NUL) or -1
    std::string memory;               // the bytes of a stream over memory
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

// ---- opening ----

// Opens `real` without waiting (a FIFO would block the open itself); then
// reads and writes block as usual. Reading takes regular files only. Writing
// refuses a FIFO (whose reader may never come) but lets a device such as
// /dev/null take the bytes; it creates the file when missing and truncates
// it only once it is known to be a regular file. -1 with a short reason
// when the file cannot be had.
int OpenRegular(const std::string& real, bool write, std::string& why)
{
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (write ? O_WRONLY | O_CREAT : O_RDONLY);
    int fd = open(SysPath(real), flags, 0666);
    if (fd < 0) {
        why = "cannot be opened";
        return -1;
    }
    struct stat st;
    bool fits = fstat(fd, &st) == 0 && (write ? !S_ISFIFO(st.st_mode) : S_ISREG(st.st_mode));
    if (!fits) {
        close(fd);
        why = "is not a regular file";
        return -1;
    }
    int fl = fcntl(fd, F_GETFL);
    if (fl == -1 || fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) == -1 ||
        (write && S_ISREG(st.st_mode) && ftruncate(fd, 0) != 0)) {
        close(fd);
        why = "cannot be opened";
        return -1;
    }
    return fd;
}

TStream OpenStream(const std::string& real, bool write)
{
    std::string why;
    int fd = OpenRegular(real, write, why);
    if (fd < 0)
        return nullptr;
    FILE* fp = fdopen(fd, write ? "wb" : "rb");
    if (!fp) {
        close(fd);
        return nullptr;
    }
    auto s = std::make_shared<StreamData>();
    s->fp = fp;
    s->path = real;
    s->writing = write;
    return s;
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

// The budget is spent: when the file holds more, say so once and treat the
// rest as absent.
void BudgetSpent(const TStream& s)
{
    if (s->over)
        return;
    int c = getc_unlocked(s->fp);
    if (c == EOF)
        return;
    ungetc(c, s->fp);
    s->over = true;
    PlatformReport("file", s->path + ": longer than " + std::to_string(kMaxStreamBytes >> 20) +
                               " MB, the rest is not read");
}

// One byte of a readable stream, or EOF at the end of the file or the budget.
int GetByte(const TStream& s)
{
    if (s->budget == 0) {
        BudgetSpent(s);
        return EOF;
    }
    int c = getc_unlocked(s->fp);
    if (c != EOF)
        --s->budget;
    return c;
}

// Up to n bytes of a readable stream; fewer at the end of the file or the budget.
size_t GetBytes(const TStream& s, void* out, size_t n)
{
    size_t want = n < s->budget ? n : s->budget;
    size_t got = want ? std::fread(out, 1, want, s->fp) : 0;
    s->budget -= got;
    if (got < n && s->budget == 0)
        BudgetSpent(s);
    return got;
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

namespace {
ReadHook read_hook = nullptr;
}

void SetReadHook(ReadHook hook)
{
    read_hook = hook;
}

TStream ReadFile(const std::string& path)
{
    TStream s = OpenStream(ResolvePath(path), false);
    if (s && read_hook)
        read_hook(path);
    return s;
}

TStream I_MemoryStream(const uint8_t* data, size_t size)
{
    auto s = std::make_shared<StreamData>();
    s->memory.assign(reinterpret_cast<const char*>(data), size);
    s->path = "(memory)";
    s->fp = fmemopen(s->memory.empty() ? nullptr : &s->memory[0], s->memory.size(), "rb");
    if (!s->fp && s->memory.empty()) {
        static char none;
        s->fp = fmemopen(&none, 0, "rb");
    }
    return s->fp ? s : nullptr;
}

TStream WriteFile(const std::string& path)
{
    TStream s = OpenStream(ResolvePath(path), true);
    ForgetListings();
    return s;
}

void CloseFile(TStream& s)
{
    if (!s || !s->fp)
        return;
    if (s->writing && std::fflush(s->fp) != 0)
        s->ok = false;
    if (s->writing && s->ok && fdatasync(fileno(s->fp)) != 0 && errno != EINVAL && errno != EROFS)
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
    size_t got = GetBytes(s, b, 4);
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
        size_t got = GetBytes(s, buf, want);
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

String ReadLine(const TStream& s, String* held)
{
    String out;
    if (held) held->clear();
    if (!Readable(s)) {
        if (s) {
            s->short_read = true;
            s->line_end = -1;
        }
        return out;
    }
    int c = GetByte(s);
    if (c == EOF) {
        s->short_read = true;   // no line left at all
        s->line_end = -1;
        return out;
    }
    // Characters past the cap are read and dropped, so the next line
    // still starts where it should.
    while (c != EOF && c != '\n' && c != 0) {
        if (c != '\r' && out.size() < kMaxLineChars)
            out += char16_t(c);
        if (held && held->size() < kMaxLineChars)
            *held += char16_t(c);
        c = GetByte(s);
    }
    s->line_end = c == EOF ? -1 : c;
    return out;
}

int LineEnd(const TStream& s)
{
    return s ? s->line_end : -1;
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
    if (s->budget == 0) {
        BudgetSpent(s);
        return 1;
    }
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

bool I_ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error,
                     size_t max_bytes)
{
    bytes.clear();
    int fd = OpenRegular(ResolvePath(path), false, error);
    if (fd < 0)
        return false;
    if (read_hook)
        read_hook(path);
    bool ok = true;
    struct stat st;
    const std::string too_big = "is larger than " + std::to_string(max_bytes >> 20) + " MB";
    if (fstat(fd, &st) != 0 || st.st_size < 0) {
        error = "cannot be read";
        ok = false;
    } else if (size_t(st.st_size) > max_bytes) {
        error = too_big;
        ok = false;
    }
    try {
        if (ok)
            bytes.reserve(size_t(st.st_size));
        uint8_t buf[65536];
        // The size is asked again of the reads themselves: the file may grow
        // while it is read.
        while (ok) {
            ssize_t n = read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                error = "cannot be read";
                ok = false;
            } else if (n == 0) {
                break;
            } else if (size_t(n) > max_bytes - bytes.size()) {
                error = too_big;
                ok = false;
            } else {
                bytes.insert(bytes.end(), buf, buf + n);
            }
        }
    } catch (const std::bad_alloc&) {
        error = "out of memory";
        ok = false;
    }
    close(fd);
    if (!ok)
        bytes.clear();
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

namespace {
// The folder above `p` ("/" for a top folder, "." for a bare name).
std::string Parent(const std::string& p)
{
    const size_t slash = p.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : p.substr(0, slash);
}

// Why mkdir of `dir` failed with `err`, in words a player can act on: the
// part of the path that stands in the way and what is wrong with it.
std::string FolderFailure(const std::string& dir, int err)
{
    if (err == EEXIST || err == ENOTDIR) {
        // Something that is no folder stands at `dir` or above it.
        for (std::string at = dir;; at = Parent(at)) {
            struct stat st;
            if (lstat(SysPath(at), &st) == 0 && !IsDir(at)) return at + " is a file, not a folder";
            if (at == "/" || at == ".") break;
        }
    }
    if (err == EROFS) return Parent(dir) + " is read-only";
    if (err == EACCES || err == EPERM) return "this user may not write in " + Parent(dir);
    return dir + " cannot be made (" + std::strerror(err) + ")";
}
}  // namespace

bool CreateDir(const std::string& path, int recurse, std::string* why)
{
    std::string real = ResolvePath(path);
    // A folder's path may end in "/"; the checks below want it without.
    while (real.size() > 1 && real.back() == '/') real.pop_back();
    if (real.empty())
        return IsDir(real);
    bool made = false;
    int err = 0;
    std::string failed;
    if (recurse) {
        // Every prefix of the resolved path in turn; the resolver has already
        // matched the folders that exist, so only missing ones are made.
        for (size_t pos = 1; pos <= real.size(); ++pos) {
            if (pos != real.size() && real[pos] != '/')
                continue;
            std::string prefix = real.substr(0, pos);
            if (prefix.back() == '/' || IsDir(prefix))
                continue;
            if (mkdir(prefix.c_str(), 0777) == 0) {
                made = true;
                continue;
            }
            err = errno;
            failed = prefix;
            // A file where a folder belongs stops the path here.
            if (err != EEXIST || !IsDir(prefix))
                break;
        }
    } else if (mkdir(real.c_str(), 0777) == 0) {
        made = true;
    } else {
        err = errno;
        failed = real;
    }
    if (made)
        ForgetListings();
    const bool there = IsDir(real);
    if (!there && why)
        *why = failed.empty() ? real + " cannot be made" : FolderFailure(failed, err);
    return there;
}

bool FileExists(const std::string& path)
{
    struct stat st;
    return stat(SysPath(ResolvePath(path)), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool NameTaken(const std::string& path)
{
    struct stat st;
    return lstat(SysPath(ResolvePath(path)), &st) == 0;
}

std::string SystemPath(const std::string& path)
{
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        const char d = c == '\\' ? '/' : c;
        if (d == '/' && !out.empty() && out.back() == '/') continue;
        out += d;
    }
    return out;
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

std::string UserDatabaseHome()
{
    std::vector<char> buf(16384);
    struct passwd pw;
    struct passwd* found = nullptr;
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) != 0 || !found || !found->pw_dir ||
        found->pw_dir[0] != '/')
        return std::string();
    return found->pw_dir;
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
            if (home && home[0] == '/') {
                base = Join(home, ".local/share");
            } else {
                // No usable HOME (a service, a cleared environment): the home
                // folder the user database gives this user, rather than a
                // folder below wherever the game happened to be started.
                const std::string own = UserDatabaseHome();
                if (!own.empty())
                    base = Join(own, ".local/share");
            }
        }
    }
    if (base.empty())
        return std::string();
    if (base.back() != '/')
        base += '/';
    return base;
}
