#!/bin/sh
# bench/callgrind_table.awk on a small profile worked out by hand: self costs
# split by object, library calls charged to the side that made them (not
# library-to-library or same-object calls), an object met twice, and the
# scene's own figures per frame; the same frames' repaint profile beside it,
# which splits the module's part into its paint path and the rest; and a
# profile without frames, or a repaint profile without costs, refused.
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

# The repaint alone: the module's Draw with its library call and its call into
# the host, and the host's own work; Helper and the program's script are outside
# it. The figures of the whole frame stay as they were.
cat >"$work/repaint" <<'PROFILE'
version: 1
creator: callgrind-3.19.0
positions: line
events: Ir
summary: 640

ob=/x/bin/libZelvoUI.so
fl=???
fn=Draw
0 100
cob=/usr/lib/i386-linux-gnu/libc.so.6
cfi=???
cfn=memcpy
calls=3 0
0 40
cob=/x/bin/ZelFact.dll
cfi=???
cfn=DrawImage
calls=1 0
0 500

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
0 100
totals: 640
PROFILE

{
  sed -n '1,7p' "$work/expected"
  cat <<'SPLIT'

the module's part: paint path and the rest, per frame               count    share
module in the host's repaint: its own functions                        50   11.11%
module in the host's repaint: its library calls                        20    4.44%
module in the rest of the frame: its own functions                     15    3.33%
module in the rest of the frame: its library calls                      0    0.00%
the host's repaint, everything in it                                  320   71.11%
SPLIT
  sed -n '8,11p' "$work/expected"
  cat <<'SPLIT'
  of them in the host's repaint (own functions)                      10.0
  of them in the host's repaint (with its library calls)             14.0
SPLIT
  sed -n '12,$p' "$work/expected"
} >"$work/expected-split"
awk -f "$table" "$work/scene.txt" "$work/profile" "$work/repaint" >"$work/actual-split"
diff -u "$work/expected-split" "$work/actual-split"

# No measured frame: no table, and a failure.
sed 's/^frames 2$/frames 0/' "$work/scene.txt" >"$work/empty.txt"
if awk -f "$table" "$work/empty.txt" "$work/profile" >"$work/none" 2>/dev/null; then
  echo "a scene without frames gave a table" >&2
  exit 1
fi
test ! -s "$work/none"

# A repaint profile that counted nothing (the toggled function never ran): no table.
sed -e 's/^0 [0-9]*$/0 0/' "$work/repaint" >"$work/repaint-empty"
if awk -f "$table" "$work/scene.txt" "$work/profile" "$work/repaint-empty" >"$work/none" \
  2>/dev/null; then
  echo "a repaint profile without costs gave a table" >&2
  exit 1
fi
test ! -s "$work/none"
echo "callgrind_table: 4 cases passed"
