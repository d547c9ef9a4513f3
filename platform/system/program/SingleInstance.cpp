/*
 * Decides by a file lock whether this is the user's first running copy, and lets a later copy wake
 * the first over a local socket. The constructor settles the role once. The first copy then calls
 * Listen, after which socket notifiers drive Accept, Read and Drop from the Qt event loop. A later
 * copy uses ActivateFirst and FirstDisplay instead. The lock file and the socket share a base name
 * in a private folder, and the lock must outlast the socket.
 */
#include "platform/system/program/SingleInstance.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <list>
#include <string_view>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace Platform {
namespace {

// The whole message, without newline or terminator: the sender's close marks its end.
constexpr std::string_view kActivate = "activate";
// A display's name is short; a longer record is not one.
constexpr std::size_t kLongestDisplayRecord = 255;
// Qt's Wayland client takes this socket when WAYLAND_DISPLAY is unset.
constexpr char kDefaultWaylandDisplay[] = "wayland-0";

// A folder that only this user can reach: created 0700 when missing, and
// refused when it is a link, someone else's, or open to others.
bool EnsurePrivateFolder(const std::string& path) {
    // An existing folder is no failure yet; the checks below decide about it. Only the last path
    // part is created, so the parent must exist.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    // lstat does not follow a link, so a link fails the S_ISDIR test. For the mode, 0700 & 077 is
    // 0 and passes, while 0755 & 077 is 055 and is refused.
    if (::lstat(path.c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

// Only plain characters of the mutex name go into file names.
std::string FileNameFor(const std::string& mutexName) {
    std::string out;
    for (const char c : mutexName) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '_' || c == '-';
        out += plain ? c : '_';
    }
    // The prefix avoids an empty name, a hidden file and "..", which becomes "_..". Names that
    // differ only in replaced characters, such as "a b" and "a/b", share one lock.
    return out.empty() || out[0] == '.' ? "_" + out : out;
}

// False when the path does not fit a socket address.
bool SocketAddress(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    // The terminating zero needs room too: with a sun_path of 108 bytes, 107 characters fit.
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// The holder's record, written whole over what an earlier holder left.
void RecordDisplay(int lockFd) {
    const std::string display = ThisDisplay();
    // Without the truncation a shorter name would keep the old tail: ":0" over "wayland-0" would
    // read ":0yland-0". A failure is only reported, as the lock does not depend on the record.
    if (::ftruncate(lockFd, 0) != 0 ||
        ::pwrite(lockFd, display.data(), display.size(), 0) != static_cast<ssize_t>(display.size()))
        std::fprintf(stderr, "Cannot record the display in the lock file: %s\n", std::strerror(errno));
}

// Plain printable characters only: the record is shown on a console.
bool PlainRecord(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

}  // namespace

std::string DisplayName(std::string_view platform, const char* x11Display, const char* waylandDisplay) {
    if (platform == "xcb") return x11Display ? x11Display : "";
    // The prefix test also takes in variants such as "wayland-egl". An empty variable counts as
    // unset.
    if (platform.starts_with("wayland")) return waylandDisplay && *waylandDisplay ? waylandDisplay : kDefaultWaylandDisplay;
    return std::string(platform);
}

std::string ThisDisplay() {
    const std::string platform = QGuiApplication::platformName().toStdString();
    return DisplayName(platform, std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
}

std::string UserRuntimeFolder() {
    // A relative path is ignored. The mode is not tested here, because the constructor makes its
    // own folder inside and checks that one with EnsurePrivateFolder.
    if (const char* x = std::getenv("XDG_RUNTIME_DIR"); x && *x == '/') {
        struct stat st {};
        if (::stat(x, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()) return x;
    }
    // /tmp is shared, so a folder of this name may belong to someone else; EnsurePrivateFolder
    // then refuses it. User id 1000 gives "/tmp/wqzqrnx-1000".
    const std::string folder = "/tmp/wqzqrnx-" + std::to_string(::getuid());
    return EnsurePrivateFolder(folder) ? folder : std::string();
}

struct SingleInstance::Impl {
    // One connection may carry one message; it counts once the sender has
    // closed, so "activate" followed by more bytes is not taken.
    struct Connection {
        int fd = -1;
        std::string received;
        std::unique_ptr<QSocketNotifier> notifier;
    };

    // A later copy keeps this open too, without the lock, to read the first copy's record.
    int lockFd = -1;
    // Also true when no lock could be tried; lockFd is then -1 and Listen refuses.
    bool first = false;
    std::string socketPath;
    int listenFd = -1;
    std::unique_ptr<QSocketNotifier> listener;
    // A list, because each notifier's handler holds an iterator to its element, which must stay
    // valid while others come and go.
    std::list<Connection> connections;
    std::function<void()> onActivate;

    ~Impl() {
        // Notifiers go before their descriptors are closed, so that none watches a number the
        // system may hand out again.
        for (Connection& connection : connections) {
            connection.notifier.reset();
            ::close(connection.fd);
        }
        listener.reset();
        if (listenFd >= 0) {
            ::close(listenFd);
            ::unlink(socketPath.c_str());
        }
        // Closing releases the lock, so it comes last: a new copy could otherwise take the lock
        // and bind its socket, only to have that file unlinked above.
        if (lockFd >= 0) ::close(lockFd);
    }

    // The notifier may be the one whose signal is running, so it goes later.
    void Drop(std::list<Connection>::iterator connection) {
        connection->notifier->setEnabled(false);
        // release() takes the notifier out of the element, so the erase below does not delete it
        // while its signal may still be running.
        connection->notifier.release()->deleteLater();
        ::close(connection->fd);
        connections.erase(connection);
    }

    void Accept() {
        // Takes every waiting connection in one wake; the non-blocking socket ends the loop with
        // EAGAIN.
        for (;;) {
            const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED) continue;
                if (errno == EAGAIN || errno == EWOULDBLOCK) return;
                // Out of descriptors or memory: the waiting connection would
                // wake the loop again at once, so listening ends here.
                std::fprintf(stderr, "Cannot accept on %s: %s\n", socketPath.c_str(), std::strerror(errno));
                listener->setEnabled(false);
                return;
            }
            // Stored before the signal is connected, since the handler needs the element's
            // iterator.
            connections.push_back(Connection{fd, {}, std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read)});
            const auto connection = std::prev(connections.end());
            QObject::connect(connection->notifier.get(), &QSocketNotifier::activated, connection->notifier.get(),
                             [this, connection] { Read(connection); });
        }
    }

    void Read(std::list<Connection>::iterator connection) {
        char bytes[64];
        for (;;) {
            const ssize_t n = ::read(connection->fd, bytes, sizeof bytes);
            if (n > 0) {
                connection->received.append(bytes, static_cast<std::size_t>(n));
                // Anything longer than the eight bytes of "activate" can no longer match; dropping
                // it at once also bounds the memory one sender can take.
                if (connection->received.size() > kActivate.size()) return Drop(connection);
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            // Nothing more for now: the part received so far is kept, and the notifier calls
            // again.
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            // n is 0 once the sender has closed. A read error also comes here and never activates.
            const bool activate = n == 0 && connection->received == kActivate;
            // Dropped before the callback, which may take long or run an event loop of its own;
            // this connection can no longer be reached then.
            Drop(connection);
            if (activate && onActivate) onActivate();
            return;
        }
    }
};

SingleInstance::SingleInstance(const std::string& mutexName) : impl_(std::make_unique<Impl>()) {
    const std::string runtime = UserRuntimeFolder();
    const std::string folder = runtime.empty() ? std::string() : runtime + "/wqzqrnx";
    if (folder.empty() || !EnsurePrivateFolder(folder)) {
        std::fprintf(stderr, "No private runtime folder: more than one copy of the program may run.\n");
        impl_->first = true;
        return;
    }
    const std::string base = folder + "/" + FileNameFor(mutexName);
    impl_->socketPath = base + ".socket";
    // O_CLOEXEC matters for the lock: a started program that inherited the descriptor would keep
    // the lock after this process ends. The file is not truncated here, as it may hold the first
    // copy's display.
    impl_->lockFd = ::open((base + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (impl_->lockFd < 0) {
        std::fprintf(stderr, "Cannot open the lock file %s.lock: %s\n", base.c_str(), std::strerror(errno));
        impl_->first = true;
        return;
    }
    int rc;
    // LOCK_NB returns at once when another copy holds the lock. The lock file is never removed: a
    // copy with the old file open and one with a new file could both hold a lock.
    do rc = ::flock(impl_->lockFd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    impl_->first = rc == 0;
    if (impl_->first) RecordDisplay(impl_->lockFd);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::IsFirst() const { return impl_->first; }

bool SingleInstance::Listen(std::function<void()> onActivate) {
    if (!impl_->first || impl_->socketPath.empty() || impl_->lockFd < 0) return false;
    // Set before the check below, so a second call just replaces the callback.
    impl_->onActivate = std::move(onActivate);
    if (impl_->listenFd >= 0) return true;
    const char* path = impl_->socketPath.c_str();
    sockaddr_un address;
    if (!SocketAddress(impl_->socketPath, address)) {
        std::fprintf(stderr, "Cannot listen on %s: %s\n", path, std::strerror(ENAMETOOLONG));
        return false;
    }
    // Only the lock holder gets here, so a socket left behind is stale.
    ::unlink(path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    bool bound = false;
    // `bound` records that this attempt created the socket file, so that only then is it removed.
    // The mode is set before listen, when no connection can be made yet.
    if (fd < 0 || !(bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) ||
        ::chmod(path, 0600) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        // Saved first, as close and unlink may change errno.
        const int error = errno;
        if (fd >= 0) ::close(fd);
        if (bound) ::unlink(path);
        std::fprintf(stderr, "Cannot listen on %s: %s\n", path, std::strerror(error));
        return false;
    }
    impl_->listenFd = fd;
    impl_->listener = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    Impl* impl = impl_.get();
    QObject::connect(impl_->listener.get(), &QSocketNotifier::activated, impl_->listener.get(),
                     [impl] { impl->Accept(); });
    return true;
}

bool SingleInstance::ActivateFirst() {
    if (impl_->first || impl_->socketPath.empty()) return false;
    sockaddr_un address;
    if (!SocketAddress(impl_->socketPath, address)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // A first copy that stopped reading must not hold this one for long.
    const timeval limit{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    // MSG_NOSIGNAL turns a vanished reader into an error instead of a SIGPIPE that would end this
    // process. Success means that the bytes were handed over, not that the callback has run.
    const bool sent = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                      ::send(fd, kActivate.data(), kActivate.size(), MSG_NOSIGNAL) ==
                          static_cast<ssize_t>(kActivate.size());
    ::close(fd);
    return sent;
}

std::string SingleInstance::FirstDisplay() const {
    if (impl_->first || impl_->lockFd < 0) return {};
    // One byte more than allowed, so that a record that is too long shows as 256 bytes read and is
    // refused, not cut.
    char record[kLongestDisplayRecord + 1];
    ssize_t n;
    do n = ::pread(impl_->lockFd, record, sizeof record, 0);
    while (n < 0 && errno == EINTR);
    if (n <= 0 || static_cast<std::size_t>(n) > kLongestDisplayRecord) return {};
    const std::string_view text(record, static_cast<std::size_t>(n));
    return PlainRecord(text) ? std::string(text) : std::string();
}

}  // namespace Platform
