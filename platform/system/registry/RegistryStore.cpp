/*
 * Keeps one tree in memory in step with the user's registry file. Read and Change take one lock
 * and go through Current, which reloads the tree when the path or the file's stamp has changed.
 * Change works on a copy and hands it to WriteTree, or parks it as the pending tree while a batch
 * is open; the outermost Commit then writes that tree once. Callbacks run with the lock held and
 * must not call back into the store, as the mutex is not recursive.
 */
#include "platform/system/registry/RegistryStore.h"

#include "platform/system/files/AtomicFile.h"
#include "platform/system/registry/RegistryText.h"
#include "platform/system/types/WinErrors.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform::Registry {

const char* const kHiveNames[5] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE",
                                   "HKEY_USERS", "HKEY_CURRENT_CONFIG"};

namespace {

// Settings files are small; anything this big is not ours.
constexpr off_t kMaxFileSize = 16 * 1024 * 1024;

// Compared for equality, not for newer or older, so a file replaced by an older copy is noticed
// too.
struct FileStamp {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    long long mtimeNs = 0;
    bool operator==(const FileStamp&) const = default;
};

struct State {
    bool loaded = false;
    std::string path;
    FileStamp stamp;
    Key root;
    std::string damage;        // set while the file cannot be read as a registry
    std::string writeFailure;  // the last failed write, cleared by a good one
    int batchDepth = 0;
    std::optional<Key> pending;   // the open batch's tree, once it changed
};

std::mutex& StoreLock() {
    static std::mutex m;
    return m;
}

State& TheState() {
    static State s;
    return s;
}

FileStamp StampOf(const std::string& path) {
    struct stat st {};
    FileStamp stamp;
    if (::stat(path.c_str(), &st) != 0) return stamp;
    stamp.exists = true;
    stamp.dev = st.st_dev;
    stamp.ino = st.st_ino;
    stamp.size = st.st_size;
    stamp.mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return stamp;
}

void AddHives(Key& root) {
    for (const char* hive : kHiveNames) CreatePath(root, {hive});
}

// Reads the whole file; false with a reason when it cannot be read.
bool ReadFile(const std::string& path, std::string& bytes, std::string& why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) { why = std::strerror(errno); return false; }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxFileSize) {
        why = "not a registry file";
        ::close(fd);
        return false;
    }
    bytes.clear();
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) { why = std::strerror(errno); ::close(fd); return false; }
        if (n == 0) break;
        bytes.append(buf, static_cast<std::size_t>(n));
        // The file may grow after the size check above, so the limit is applied to the bytes read
        // as well.
        if (bytes.size() > static_cast<std::size_t>(kMaxFileSize)) { why = "not a registry file"; ::close(fd); return false; }
    }
    ::close(fd);
    return true;
}

// The stamp is remembered even when reading fails, so a damaged file is reported once per load and
// not at every access. A missing file is no damage: it yields a tree with just the hives.
void Load(State& s, const std::string& path, const FileStamp& stamp) {
    s.loaded = true;
    s.path = path;
    s.stamp = stamp;
    s.root = Key{};
    s.damage.clear();
    s.writeFailure.clear();
    if (stamp.exists) {
        std::string bytes, why;
        if (!ReadFile(path, bytes, why) || !ReadRegistryText(bytes, s.root, &why)) {
            s.root = Key{};
            s.damage = "The registry file " + path + " cannot be read (" + why +
                       "). Settings are not saved until it is repaired or removed.";
            std::fprintf(stderr, "%s\n", s.damage.c_str());
        }
    }
    AddHives(s.root);
}

State& Current() {
    State& s = TheState();
    // An open batch works on the tree it started from.
    if (s.batchDepth > 0 && s.loaded) return s;
    const std::string path = RegistryFilePath();
    // Taken before the file is read: if the file changes during the load, the next stamp differs
    // and the tree is loaded again.
    const FileStamp stamp = StampOf(path);
    if (!s.loaded || s.path != path || !(s.stamp == stamp)) Load(s, path, stamp);
    return s;
}

// Creates the missing folders of the registry file's path, private to the user.
void MakeParentFolders(const std::string& path) {
    // Starts at 1 to skip the root slash: "/a/b/registry" makes "/a" and "/a/b". Results are
    // ignored because mkdir also fails for a folder that exists.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0700);
}

}  // namespace

std::string RegistryFilePath() {
    if (const char* p = std::getenv("WQZQRNX_REGISTRY"); p && *p) return p;
    std::string config;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x == '/') config = x;
    else if (const char* home = std::getenv("HOME"); home && *home == '/') config = std::string(home) + "/.config";
    else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir == '/') config = std::string(pw->pw_dir) + "/.config";
    else return {};   // nowhere private: reads find nothing and writes fail
    return config + "/wqzqrnx/registry";
}

LONG Read(const std::function<LONG(const Key& root)>& look) {
    std::lock_guard guard(StoreLock());
    State& s = Current();
    return look(s.pending ? *s.pending : s.root);
}

namespace {

// Writes the tree to the file; once written it becomes the tree.
LONG WriteTree(State& s, Key&& tree) {
    if (s.path.empty()) {
        s.writeFailure = "There is no home folder to keep the registry file in.";
        return ERROR_REGISTRY_IO_FAILED;
    }
    MakeParentFolders(s.path);
    std::string error;
    if (!ReplaceFileContents(s.path, WriteRegistryText(tree), &error)) {
        s.writeFailure = "The registry file " + s.path + " cannot be written (" + error + ").";
        return ERROR_REGISTRY_IO_FAILED;
    }
    s.root = std::move(tree);
    // Without the new stamp the next access would take our own write for an outside change and
    // reload.
    s.stamp = StampOf(s.path);
    s.writeFailure.clear();
    return ERROR_SUCCESS;
}

}  // namespace

LONG Change(const std::function<LONG(Key& root)>& change) {
    std::lock_guard guard(StoreLock());
    State& s = Current();
    // The tree of a damaged file holds just the hives; writing it would wipe out what can still be
    // repaired.
    if (!s.damage.empty()) return ERROR_REGISTRY_CORRUPT;
    // A failing change is dropped with this copy; inside a batch the earlier changes stay pending.
    Key copy = s.pending ? *s.pending : s.root;
    const LONG rc = change(copy);
    if (rc != ERROR_SUCCESS) return rc;
    if (s.batchDepth > 0) {
        s.pending = std::move(copy);
        return ERROR_SUCCESS;
    }
    return WriteTree(s, std::move(copy));
}

Batch::Batch() {
    std::lock_guard guard(StoreLock());
    // Loads the tree before the depth goes up, as Current stops checking the file while a batch is
    // open. The depth is shared state, so changes from other threads join the batch.
    Current();
    ++TheState().batchDepth;
}

Batch::~Batch() {
    if (!open_) return;
    std::lock_guard guard(StoreLock());
    State& s = TheState();
    if (--s.batchDepth == 0) s.pending.reset();
}

LONG Batch::Commit() {
    if (!open_) return ERROR_SUCCESS;
    // Cleared first so that the destructor does not lower the depth a second time.
    open_ = false;
    std::lock_guard guard(StoreLock());
    State& s = TheState();
    if (--s.batchDepth > 0 || !s.pending) return ERROR_SUCCESS;
    Key tree = std::move(*s.pending);
    // A moved-from optional still counts as set, so without the reset later reads would use the
    // emptied tree.
    s.pending.reset();
    return WriteTree(s, std::move(tree));
}

}  // namespace Platform::Registry

namespace Platform {

std::string RegistryProblem() {
    std::lock_guard guard(Registry::StoreLock());
    const auto& s = Registry::Current();
    return !s.damage.empty() ? s.damage : s.writeFailure;
}

}  // namespace Platform
