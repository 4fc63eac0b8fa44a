#pragma once

// Internal to the x11 host (includes Xlib through Xlib.h).
//
// The last pixels presented on one window, kept on our side so that an Expose is answered
// without asking the platform to paint again. With MIT-SHM the pixels live in a segment the
// server reads directly; where the server cannot attach one (a remote display, another IPC
// namespace) they are sent with XPutImage instead.

#include "platform/gdi/Bitmap.h"
#include "platform/host/x11/Xlib.h"

namespace fundara::platform::x11 {

class SurfaceImage {
public:
    SurfaceImage(Display* display, Visual* visual, bool sharedMemory);
    ~SurfaceImage();
    SurfaceImage(const SurfaceImage&) = delete;
    SurfaceImage& operator=(const SurfaceImage&) = delete;

    void Present(::Window window, GC gc, const Bitmap& pixels);
    // Sends the exposed rectangle again from the kept pixels.
    void Repaint(::Window window, GC gc, int x, int y, int width, int height);

private:
    bool attachShared(int width, int height);
    void releaseShared();
    void put(::Window window, GC gc, int x, int y, int width, int height);

    Display* display_;
    Visual* visual_;
    bool trySharedMemory_;
    XShmSegmentInfo segment_{};
    XImage* shared_ = nullptr;
    Bitmap kept_; // the pixels when they are not in a shared segment
    int width_ = 0;
    int height_ = 0;
};

} // namespace fundara::platform::x11
