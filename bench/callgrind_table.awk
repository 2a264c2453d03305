# Turns a profiled scene's callgrind output (--compress-strings=no
# --compress-pos=no) and the scene's own "name value" lines into the table
# ./zelvo bench prints:
#
#   awk -f callgrind_table.awk scene.txt callgrind.out
#
# Instructions are split by the object whose function executed them: the
# module (libZelvoUI.so), the reference host (ZelFact.dll), and the C and C++
# libraries and platform layer (libc, libstdc++, libm, libzwin32, the loader)
# that both call, those apportioned to whichever of the two called them.

function kind(object) {
  if (object ~ /libZelvoUI\.so$/) return "module"
  if (object ~ /ZelFact\.dll$/) return "host"
  if (object ~ /(libc|libstdc\+\+|libm|libgcc_s|libzwin32|ld-linux)[^\/]*$/) return "library"
  return "program"
}

FNR == 1 { file++ }

# The scene's figures.
file == 1 { scene[$1] = $2; next }

/^ob=/ { object = kind(substr($0, 4)); callee = object; next }
/^cob=/ { callee = kind(substr($0, 5)); next }
/^calls=/ { inCall = 1; next }
/^[0-9+-]/ {
  if (inCall) {
    # The inclusive cost of a call: library work charged to its caller.
    if (callee == "library" && object != "library") onBehalf[object] += $2
    inCall = 0
    callee = object
  } else {
    self[object] += $2
    total += $2
  }
  next
}
/^fn=/ { callee = object; next }

END {
  frames = scene["frames"]
  if (frames <= 0 || total <= 0) {
    print "callgrind_table: no measured frames" > "/dev/stderr"
    exit 1
  }
  requests = scene["requests"] / frames
  module = self["module"] + onBehalf["module"]
  host = self["host"] + onBehalf["host"]
  rest = total - module - host
  printf "%-58s %14s %8s\n", "scene \"" scene["scene"] "\": instructions per frame", "count", "share"
  row("module: its own functions (libZelvoUI.so)", self["module"])
  row("module: C/C++ library and platform calls it makes", onBehalf["module"])
  row("reference host: its own functions (ZelFact.dll)", self["host"])
  row("reference host: C/C++ library and platform calls", onBehalf["host"])
  row("scene script and counting allocator", rest)
  row("whole frame", total)
  print ""
  printf "%-58s %14.1f\n", "host drawing requests per frame", requests
  printf "%-58s %14.1f\n", "module instructions per request (own functions)", \
    self["module"] / frames / requests
  printf "%-58s %14.1f\n", "module instructions per request (with its library calls)", \
    module / frames / requests
  printf "%-58s %14.2f\n", "heap allocations per frame, whole process", scene["allocations"] / frames
  printf "%-58s %14.2f\n", "heap allocations per frame, the module's own calls", \
    scene["module_allocations"] / scene["module_allocation_frames"]
  printf "%-58s %14.1f\n", "host instructions per module instruction", host / module
  printf "(%d measured frames after %d warm-up frames)\n", frames, scene["warmup_frames"]
}

function row(name, value) {
  printf "%-58s %14.0f %7.2f%%\n", name, value / frames, 100 * value / total
}
