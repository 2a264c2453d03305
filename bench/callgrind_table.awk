# Turns a profiled scene's callgrind output (--compress-strings=no
# --compress-pos=no) and the scene's own "name value" lines into the table
# ./zelvo bench prints:
#
#   awk -f callgrind_table.awk scene.txt frame.callgrind [repaint.callgrind]
#
# Instructions are split by the object whose function executed them: the
# module (libZelvoUI.so), the reference host (ZelFact.dll), and the C and C++
# libraries and platform layer (libc, libstdc++, libm, libzwin32, the loader)
# that both call, those apportioned to whichever of the two called them.
# frame.callgrind holds the measured frames whole (--toggle-collect=
# ZelvoBenchFrame); repaint.callgrind, when given, the same frames' repaints
# alone (--toggle-collect=ZelvoBenchRepaint), which split the module's part
# into its paint path and the rest of the frame.

function kind(object) {
  if (object ~ /libZelvoUI\.so$/) return "module"
  if (object ~ /ZelFact\.dll$/) return "host"
  if (object ~ /(libc|libstdc\+\+|libm|libgcc_s|libzwin32|ld-linux)[^\/]*$/) return "library"
  return "program"
}

FNR == 1 { file++; profile = file - 1 }

# The scene's figures.
file == 1 { scene[$1] = $2; next }

/^ob=/ { object = kind(substr($0, 4)); callee = object; next }
/^cob=/ { callee = kind(substr($0, 5)); next }
/^calls=/ { inCall = 1; next }
/^[0-9+-]/ {
  if (inCall) {
    # The inclusive cost of a call: library work charged to its caller.
    if (callee == "library" && object != "library") onBehalf[profile, object] += $2
    inCall = 0
    callee = object
  } else {
    self[profile, object] += $2
    total[profile] += $2
  }
  next
}
/^fn=/ { callee = object; next }

END {
  frames = scene["frames"]
  if (frames <= 0 || total[1] <= 0) {
    print "callgrind_table: no measured frames" > "/dev/stderr"
    exit 1
  }
  if (file > 2 && total[2] <= 0) {
    print "callgrind_table: no measured repaint" > "/dev/stderr"
    exit 1
  }
  whole = total[1]
  requests = scene["requests"] / frames
  module = self[1, "module"] + onBehalf[1, "module"]
  host = self[1, "host"] + onBehalf[1, "host"]
  rest = whole - module - host
  printf "%-58s %14s %8s\n", "scene \"" scene["scene"] "\": instructions per frame", "count", "share"
  row("module: its own functions (libZelvoUI.so)", self[1, "module"])
  row("module: C/C++ library and platform calls it makes", onBehalf[1, "module"])
  row("reference host: its own functions (ZelFact.dll)", self[1, "host"])
  row("reference host: C/C++ library and platform calls", onBehalf[1, "host"])
  row("scene script and counting allocator", rest)
  row("whole frame", whole)
  if (file > 2) {
    print ""
    printf "%-58s %14s %8s\n", "the module's part: paint path and the rest, per frame", "count", \
      "share"
    row("module in the host's repaint: its own functions", self[2, "module"])
    row("module in the host's repaint: its library calls", onBehalf[2, "module"])
    row("module in the rest of the frame: its own functions", \
        self[1, "module"] - self[2, "module"])
    row("module in the rest of the frame: its library calls", \
        onBehalf[1, "module"] - onBehalf[2, "module"])
    row("the host's repaint, everything in it", total[2])
  }
  print ""
  printf "%-58s %14.1f\n", "host drawing requests per frame", requests
  printf "%-58s %14.1f\n", "module instructions per request (own functions)", \
    self[1, "module"] / frames / requests
  printf "%-58s %14.1f\n", "module instructions per request (with its library calls)", \
    module / frames / requests
  if (file > 2) {
    printf "%-58s %14.1f\n", "  of them in the host's repaint (own functions)", \
      self[2, "module"] / frames / requests
    printf "%-58s %14.1f\n", "  of them in the host's repaint (with its library calls)", \
      (self[2, "module"] + onBehalf[2, "module"]) / frames / requests
  }
  printf "%-58s %14.2f\n", "heap allocations per frame, whole process", scene["allocations"] / frames
  printf "%-58s %14.2f\n", "heap allocations per frame, the module's own calls", \
    scene["module_allocations"] / scene["module_allocation_frames"]
  printf "%-58s %14.1f\n", "host instructions per module instruction", host / module
  printf "(%d measured frames after %d warm-up frames)\n", frames, scene["warmup_frames"]
}

function row(name, value) {
  printf "%-58s %14.0f %7.2f%%\n", name, value / frames, 100 * value / whole
}
