#pragma once

#include <ostream>

namespace fundara::app {

// Writes what is on the screen, for every visible top-level window in z-order (topmost first):
//     window<TAB>NAME<TAB>CLASS<TAB>CAPTION<TAB>L,T,W,H          outer bounds on the screen
//     control<TAB>NAME<TAB>CLASS<TAB>L,T,W,H<TAB>TEXT<TAB>FONT<TAB>BACK<TAB>FLAGS
// one control line for every framework control and raw child window, depth first in creation
// order, bounds in the window's client coordinates, tabs and line breaks in texts written as \t
// and \n, colours as 0xBBGGRR (or "-"), and FLAGS the letters v (visible), e (enabled) and f (has
// the focus), or "-". Tests and users read this format: keep it stable.
void DumpScreen(std::ostream& out);

} // namespace fundara::app
