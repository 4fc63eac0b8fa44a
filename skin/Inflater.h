#pragma once

#include "skin/InflateStreams.h"

namespace fundara::skin {

// Inflates a raw Deflate stream (RFC 1951) from the source into the sink, up to and including its
// final block; nothing after it is read on purpose. Returns false when the stream is broken, or
// when the source or the sink throws.
bool Inflate(InflateSource& input, InflateSink& output);

// The same, throwing an InflateError that says what is wrong.
void InflateOrThrow(InflateSource& input, InflateSink& output);

} // namespace fundara::skin
