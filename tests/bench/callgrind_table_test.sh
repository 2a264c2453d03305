#!/bin/sh
# bench/callgrind_table.awk on a small profile worked out by hand: self costs
# split by object, library calls charged to the side that made them (not
# library-to-library or same-object calls), an object met twice, and the
# scene's own figures per frame; and a profile without frames refused.
#
#   callgrind_table_test.sh <callgrind_table.awk>
set -eu
table=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/scene.txt" <<'SCENE'
scene test
frames 2
warmup_frames 1
requests 10
allocations 6
module_allocation_frames 3
module_allocations 3
SCENE

cat >"$work/profile" <<'PROFILE'
version: 1
creator: callgrind-3.19.0
positions: line
events: Ir
summary: 900

ob=/x/bin/libZelvoUI.so
fl=???
fn=Draw
0 100
cob=/usr/lib/i386-linux-gnu/libc.so.6
cfi=???
cfn=memcpy
calls=3 0
0 40
cfn=Helper
calls=2 0
0 30
cob=/x/bin/ZelFact.dll
cfi=???
cfn=DrawImage
calls=1 0
0 500
fn=Helper
0 30

ob=/x/bin/ZelFact.dll
fl=???
fn=DrawImage
0 400
cob=/usr/lib/i386-linux-gnu/libstdc++.so.6.0.30
cfi=???
cfn=operator new
calls=1 0
0 100

ob=/usr/lib/i386-linux-gnu/libc.so.6
fl=???
fn=memcpy
0 40

ob=/usr/lib/i386-linux-gnu/libstdc++.so.6.0.30
fl=???
fn=operator new
0 60
cob=/usr/lib/i386-linux-gnu/libc.so.6
cfn=malloc
calls=1 0
0 40

ob=/usr/lib/i386-linux-gnu/libc.so.6
fn=malloc
0 40

ob=/x/bin/zelvo_scene_profile
fl=???
fn=main
0 230
totals: 900
PROFILE

cat >"$work/expected" <<'EXPECTED'
scene "test": instructions per frame                                count    share
module: its own functions (libZelvoUI.so)                              65   14.44%
module: C/C++ library and platform calls it makes                      20    4.44%
reference host: its own functions (ZelFact.dll)                       200   44.44%
reference host: C/C++ library and platform calls                       50   11.11%
scene script and counting allocator                                   115   25.56%
whole frame                                                           450  100.00%

host drawing requests per frame                                       5.0
module instructions per request (own functions)                      13.0
module instructions per request (with its library calls)             17.0
heap allocations per frame, whole process                            3.00
heap allocations per frame, the module's own calls                   1.00
host instructions per module instruction                              2.9
(2 measured frames after 1 warm-up frames)
EXPECTED

awk -f "$table" "$work/scene.txt" "$work/profile" >"$work/actual"
diff -u "$work/expected" "$work/actual"

# No measured frame: no table, and a failure.
sed 's/^frames 2$/frames 0/' "$work/scene.txt" >"$work/empty.txt"
if awk -f "$table" "$work/empty.txt" "$work/profile" >"$work/none" 2>/dev/null; then
  echo "a scene without frames gave a table" >&2
  exit 1
fi
test ! -s "$work/none"
echo "callgrind_table: 2 cases passed"
