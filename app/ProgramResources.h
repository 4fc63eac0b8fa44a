#pragma once

namespace fundara::app {

// Registers the pictures the program carries (its icon, the Calculate button's glyph, the footing
// sketch) as named resources; made at build time from app/pictures and tools/sketch.
void RegisterProgramResources();

} // namespace fundara::app
