// Order in which the module's static objects are built (lower first). The live
// table exists before any component registers; the components register in the
// order the host sees in GetComponentIDs; process attach comes last.
#pragma once

#define ZELVO_INIT_LIVE_TABLE 1000
#define ZELVO_INIT_REGISTER_926 1001
#define ZELVO_INIT_REGISTER_925 1002
#define ZELVO_INIT_REGISTER_838 1003
#define ZELVO_INIT_REGISTER_839 1004
#define ZELVO_INIT_REGISTER_1050 1005
#define ZELVO_INIT_REGISTER_1051 1006
#define ZELVO_INIT_REGISTER_1052 1007
#define ZELVO_INIT_REGISTER_1061 1008
#define ZELVO_INIT_REGISTER_1119 1009
#define ZELVO_INIT_REGISTER_1120 1010
#define ZELVO_INIT_REGISTER_1127 1011
// Host access hooks itself into the frame before test modules replace the hook.
#define ZELVO_INIT_HOST_ACCESS 1020
// Components that exist only in test modules register after the module's own.
#define ZELVO_INIT_REGISTER_TEST 1100
#define ZELVO_INIT_PROCESS_ATTACH 2000
