/*
 * Keeps the last frame presented on one window and puts it on the screen in one of two ways:
 * through an MIT-SHM image whose segment the server reads, or through a client-side copy sent with
 * XPutImage. Present rebuilds the shared image whenever the frame size changes, then copies or
 * keeps the pixels. Present and Repaint both end in put, which picks the path by whether a shared
 * image exists. Once an attach fails, shared memory is not tried again by this object.
 */
#include "platform/host/x11/SurfaceImage.h"

#include <algorithm>
#include <cstring>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace fundara::platform::x11 {

namespace {

// Both paths build 24-bit images with pixels in 32-bit units, the visual OpenDisplayHost insists
// on.
constexpr int depth = 24;

} // namespace

SurfaceImage::SurfaceImage(Display* display, Visual* visual, bool sharedMemory)
    : display_(display), visual_(visual), trySharedMemory_(sharedMemory) {}

SurfaceImage::~SurfaceImage() {
    releaseShared();
}

void SurfaceImage::releaseShared() {
    if (!shared_)
        return;
    XShmDetach(display_, &segment_);
    // The sync lets the server drop its attachment before our side detaches the segment.
    XSync(display_, False);
    shmdt(segment_.shmaddr);
    // Cleared so that XDestroyImage does not free the segment memory, which it did not allocate.
    shared_->data = nullptr;
    XDestroyImage(shared_);
    shared_ = nullptr;
}

// The segment is marked for removal as soon as both sides attached, so it cannot outlive the
// program even when the program dies.
bool SurfaceImage::attachShared(int width, int height) {
    shared_ = XShmCreateImage(display_, visual_, depth, ZPixmap, nullptr, &segment_, unsigned(width),
                              unsigned(height));
    if (!shared_)
        return false;
    segment_.shmid = shmget(IPC_PRIVATE, size_t(shared_->bytes_per_line) * size_t(height), IPC_CREAT | 0600);
    void* address = segment_.shmid >= 0 ? shmat(segment_.shmid, nullptr, 0) : reinterpret_cast<void*>(-1);
    bool attached = address != reinterpret_cast<void*>(-1);
    if (attached) {
        segment_.shmaddr = shared_->data = static_cast<char*>(address);
        segment_.readOnly = False;
        ErrorTrap trap(display_);
        // The trap catches an attach error the server reports later, which a plain return value
        // would miss.
        attached = XShmAttach(display_, &segment_) && !trap.Failed();
        if (!attached)
            shmdt(address);
    }
    if (segment_.shmid >= 0)
        shmctl(segment_.shmid, IPC_RMID, nullptr);
    if (!attached) {
        shared_->data = nullptr;
        XDestroyImage(shared_);
        shared_ = nullptr;
    }
    return attached;
}

void SurfaceImage::Present(::Window window, GC gc, const Bitmap& pixels) {
    if (pixels.Width() != width_ || pixels.Height() != height_) {
        releaseShared();
        width_ = pixels.Width();
        height_ = pixels.Height();
        // An empty bitmap gets no segment. A failed attach turns shared memory off for every later
        // size.
        if (trySharedMemory_ && !pixels.Empty())
            trySharedMemory_ = attachShared(width_, height_);
    }
    if (shared_) {
        // Copied row by row because the image's bytes_per_line need not equal the bitmap's stride.
        for (int y = 0; y < height_; ++y)
            std::memcpy(shared_->data + y * shared_->bytes_per_line, pixels.Row(y), size_t(pixels.Stride()));
    } else {
        kept_ = pixels;
    }
    put(window, gc, 0, 0, width_, height_);
}

void SurfaceImage::Repaint(::Window window, GC gc, int x, int y, int width, int height) {
    // Clipped to the kept size: an expose 100 wide at x 700 on a 760-wide image sends 60 columns.
    // A rectangle wholly outside gives a non-positive size, which put ignores.
    put(window, gc, x, y, std::min(width, width_ - x), std::min(height, height_ - y));
}

// Waits for the server after a shared put, because the next present rewrites the segment.
void SurfaceImage::put(::Window window, GC gc, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    if (shared_) {
        XShmPutImage(display_, window, gc, shared_, x, y, x, y, unsigned(width), unsigned(height), False);
        XSync(display_, False);
        return;
    }
    if (kept_.Empty())
        return;
    XImage* image = XCreateImage(display_, visual_, depth, ZPixmap, 0, reinterpret_cast<char*>(kept_.Data()),
                                 unsigned(width_), unsigned(height_), 32, kept_.Stride());
    XPutImage(display_, window, gc, image, x, y, x, y, unsigned(width), unsigned(height));
    image->data = nullptr;
    XDestroyImage(image);
}

} // namespace fundara::platform::x11
