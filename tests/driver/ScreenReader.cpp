#include "ScreenReader.h"

#include <X11/Xutil.h>

#include <sys/ipc.h>
#include <sys/shm.h>

namespace {

bool attachFailed = false;
int NoteAttachError(Display*, XErrorEvent*) {
    attachFailed = true;
    return 0;
}

}  // namespace

ScreenReader::ScreenReader(Display* display) : display_(display), root_(DefaultRootWindow(display)) {
    XWindowAttributes attributes {};
    XGetWindowAttributes(display_, root_, &attributes);
    width_ = attributes.width;
    height_ = attributes.height;
    if (XShmQueryExtension(display_) && !AttachShared() && shared_) {
        XDestroyImage(shared_);
        shared_ = nullptr;
    }
}

// A server that cannot reach the segment (another machine, another IPC
// namespace) says so in an error to the attach, and plain reads are used.
bool ScreenReader::AttachShared() {
    const int screen = DefaultScreen(display_);
    shared_ = XShmCreateImage(display_, DefaultVisual(display_, screen), DefaultDepth(display_, screen), ZPixmap,
                              nullptr, &segment_, width_, height_);
    if (!shared_) return false;
    segment_.shmid = ::shmget(IPC_PRIVATE, static_cast<size_t>(shared_->bytes_per_line) * height_, IPC_CREAT | 0600);
    if (segment_.shmid < 0) return false;
    segment_.shmaddr = static_cast<char*>(::shmat(segment_.shmid, nullptr, 0));
    // Gone as soon as both sides let go of it, however the probe ends.
    ::shmctl(segment_.shmid, IPC_RMID, nullptr);
    if (segment_.shmaddr == reinterpret_cast<char*>(-1)) {
        segment_.shmaddr = nullptr;
        return false;
    }
    shared_->data = segment_.shmaddr;
    segment_.readOnly = False;
    attachFailed = false;
    XSync(display_, False);
    const auto previous = XSetErrorHandler(NoteAttachError);
    XShmAttach(display_, &segment_);
    XSync(display_, False);
    XSetErrorHandler(previous);
    if (!attachFailed) return true;
    ::shmdt(segment_.shmaddr);
    segment_.shmaddr = nullptr;
    return false;
}

ScreenReader::~ScreenReader() {
    if (plain_) XDestroyImage(plain_);
    if (!shared_) return;
    XShmDetach(display_, &segment_);
    XSync(display_, False);
    shared_->data = nullptr;
    XDestroyImage(shared_);
    ::shmdt(segment_.shmaddr);
}

ScreenReader::Pixels ScreenReader::Read(int x, int y, int width, int height) {
    if (shared_) {
        // The server writes the area's rows one after the other, each padded
        // as a picture of the area's width.
        shared_->width = width;
        shared_->height = height;
        shared_->bytes_per_line = ((width * shared_->bits_per_pixel + shared_->bitmap_pad - 1) / shared_->bitmap_pad) *
                                  (shared_->bitmap_pad / 8);
        if (!XShmGetImage(display_, root_, shared_, x, y, AllPlanes)) return {};
        return {shared_->data, shared_->bytes_per_line, shared_->bits_per_pixel / 8};
    }
    if (plain_) XDestroyImage(plain_);
    plain_ = XGetImage(display_, root_, x, y, width, height, AllPlanes, ZPixmap);
    if (!plain_) return {};
    return {plain_->data, plain_->bytes_per_line, plain_->bits_per_pixel / 8};
}
