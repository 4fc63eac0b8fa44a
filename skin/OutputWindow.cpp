/*
 * Writes window bytes to the sink and adds them to the count of bytes written out.
 */
#include "skin/OutputWindow.h"

namespace fundara::skin {

void OutputWindow::WriteHalf(InflateSink& sink) {
    sink.Write(bytes_.get(), Half);
    // Needs position_ of at least Half; the newer bytes move down and stay behind the write
    // position as history.
    std::memmove(bytes_.get(), bytes_.get() + Half, position_ - Half);
    position_ -= Half;
    produced_ += Half;
}

void OutputWindow::WriteAll(InflateSink& sink) {
    sink.Write(bytes_.get(), position_);
    produced_ += position_;
    position_ = 0;
}

} // namespace fundara::skin
