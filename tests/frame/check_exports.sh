#!/bin/sh
# The module must export exactly its seven entry points, by plain name, and on
# Windows be a PE32 i386 DLL that needs no runtime DLL beside it.
#   check_exports.sh <module file> <objdump or nm>
set -eu
module=$1
tool=$2
expected="CreateComponent
GetComponentIDs
SetDLLRegistry
SetFactoryHandle
ZelvoDllCanUnloadNow
ZelvoDllFreeMap
ZelvoSetDllSafe"

case "$module" in
*.dll)
  dump=$("$tool" -p "$module")
  echo "$dump" | grep -q 'file format pei-i386' || { echo "not a PE32 i386 file: $module"; exit 1; }
  echo "$dump" | grep -q '(PE32)' || { echo "not PE32: $module"; exit 1; }
  echo "$dump" | grep -qx '[[:space:]]*DLL' || { echo "not a DLL: $module"; exit 1; }
  actual=$(echo "$dump" | awk '/\[Ordinal\/Name Pointer\] Table/ {on=1; next} on && /^[ \t]*\[/ {print $NF; next} on {on=0}' | sort)
  imports=$(echo "$dump" | awk '/DLL Name:/ {print tolower($3)}' | sort -u)
  for dll in $imports; do
    case "$dll" in
    kernel32.dll | msvcrt.dll | user32.dll) ;;
    *) echo "unexpected runtime dependency: $dll"; exit 1 ;;
    esac
  done
  ;;
*)
  actual=$("$tool" -D --defined-only "$module" | awk '{print $NF}' | sort)
  ;;
esac

if [ "$actual" != "$expected" ]; then
  echo "exports of $module differ"
  echo "expected:"; echo "$expected"
  echo "actual:"; echo "$actual"
  exit 1
fi
echo "exports of $module: the seven entry points"
