// The four numbers of a layout quad property, "a,b,c,d": read as the host's
// "%d,%d,%d,%d" reads them (leading blanks skipped, reading stops at the first
// mismatch, missing numbers stay 0), but a number beyond int saturates instead
// of being undefined. A free function, so that a fuzzer can call it directly.
#pragma once

// text may be null; out receives four values.
void ParseLayoutQuad(const char* text, int out[4]);
