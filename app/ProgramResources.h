#pragma once

namespace fundara::app {

// Registers the pictures the program carries (its icon, the Calculate button's glyph) as named
// resources; made at build time from app/pictures.
void RegisterProgramResources();

} // namespace fundara::app
