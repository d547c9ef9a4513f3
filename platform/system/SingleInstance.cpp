/*
 * Lets one copy of the program per user and mutex name count as the first, and lets later copies
 * wake it. The constructor decides by a file lock held for the object's life, inside a folder
 * private to the user. The first copy then calls Listen, which serves a local socket beside the
 * lock file; a later one calls ActivateFirst, which sends one word there, and Accept runs the
 * callback when exactly that word arrived. Without a private folder or a lock file the copy counts
 * as first, but Listen returns false.
 */
#include "platform/system/SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

const QByteArray kActivate = "activate";

// A folder that only this user can reach: created 0700 when missing, and
// refused when it is a link, someone else's, or open to others.
bool EnsurePrivateFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    // lstat, not stat: a link is judged as itself and fails the directory test. The mode test
    // refuses any bit for group or others, so 0755 fails (0755 & 077 is 055).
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
    // A leading dot gets a "_" before it, so "..", for one, becomes "_..", and an empty name
    // becomes "_".
    return out.empty() || out[0] == '.' ? "_" + out : out;
}

}  // namespace

std::string UserRuntimeFolder() {
    // A relative or empty value is passed over, as is a folder of another user; the folder under
    // /tmp is used then.
    if (const char* x = std::getenv("XDG_RUNTIME_DIR"); x && *x == '/') {
        struct stat st {};
        if (::stat(x, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()) return x;
    }
    const std::string folder = "/tmp/wqzqrnx-" + std::to_string(::getuid());
    return EnsurePrivateFolder(folder) ? folder : std::string();
}

struct SingleInstance::Impl {
    int lockFd = -1;
    bool first = false;
    std::string socketPath;
    std::unique_ptr<QLocalServer> server;
    std::function<void()> onActivate;

    // Each connection may carry one message; it counts once the sender has
    // closed, so "activate" followed by more bytes is not taken.
    void Accept() {
        while (QLocalSocket* connection = server->nextPendingConnection()) {
            // Shared by the handlers below, which outlive this loop turn. The flag makes finish
            // run once, though both the signal and the direct call may reach it.
            auto received = std::make_shared<QByteArray>();
            auto finished = std::make_shared<bool>(false);
            auto finish = [this, connection, received, finished] {
                if (*finished) return;
                *finished = true;
                received->append(connection->readAll());
                connection->deleteLater();
                if (*received == kActivate && onActivate) onActivate();
            };
            QObject::connect(connection, &QLocalSocket::readyRead, connection, [connection, received] {
                received->append(connection->readAll());
                // More than the 8 bytes of "activate" can no longer match, so the sender is cut
                // off instead of filling memory; finish then compares unequal.
                if (received->size() > kActivate.size()) connection->abort();
            });
            QObject::connect(connection, &QLocalSocket::disconnected, connection, finish);
            // A sender may have closed before the handlers were connected; no disconnected signal
            // would follow, and its message would be lost.
            if (connection->state() == QLocalSocket::UnconnectedState) finish();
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
    // O_CLOEXEC matters for the lock: a program started from here would otherwise inherit the
    // descriptor and keep the lock after this copy ends.
    impl_->lockFd = ::open((base + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (impl_->lockFd < 0) {
        std::fprintf(stderr, "Cannot open the lock file %s.lock: %s\n", base.c_str(), std::strerror(errno));
        impl_->first = true;
        return;
    }
    int rc;
    // Does not wait: when another copy holds the lock the call fails at once and first stays
    // false. The system drops the lock when its holder dies, so a leftover lock file blocks
    // nobody.
    do rc = ::flock(impl_->lockFd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    impl_->first = rc == 0;
}

SingleInstance::~SingleInstance() {
    impl_->onActivate = nullptr;
    // The server goes before the lock. Once the lock is free another copy may listen on the same
    // path, and closing ours late could remove its socket.
    impl_->server.reset();
    if (impl_->lockFd >= 0) ::close(impl_->lockFd);
}

bool SingleInstance::IsFirst() const { return impl_->first; }

bool SingleInstance::Listen(std::function<void()> onActivate) {
    if (!impl_->first || impl_->socketPath.empty() || impl_->lockFd < 0) return false;
    impl_->onActivate = std::move(onActivate);
    // A second call only replaces the callback.
    if (impl_->server) return true;
    const QString path = QString::fromLocal8Bit(impl_->socketPath.c_str());
    // Only the lock holder gets here, so a socket left behind is stale.
    QLocalServer::removeServer(path);
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path)) {
        std::fprintf(stderr, "Cannot listen on %s: %s\n", impl_->socketPath.c_str(),
                     server->errorString().toLocal8Bit().constData());
        return false;
    }
    Impl* impl = impl_.get();
    QObject::connect(server.get(), &QLocalServer::newConnection, server.get(), [impl] { impl->Accept(); });
    impl_->server = std::move(server);
    return true;
}

bool SingleInstance::ActivateFirst() {
    if (impl_->first || impl_->socketPath.empty()) return false;
    QLocalSocket socket;
    socket.connectToServer(QString::fromLocal8Bit(impl_->socketPath.c_str()));
    // Blocks for up to 2 seconds here and again for the write. True means the word was sent, not
    // that the first copy acted on it.
    if (!socket.waitForConnected(2000)) return false;
    socket.write(kActivate);
    const bool sent = socket.waitForBytesWritten(2000);
    socket.disconnectFromServer();
    return sent;
}

}  // namespace Platform
