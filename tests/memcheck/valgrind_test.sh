#!/bin/sh
# Runs one test program under valgrind, as the linux-memcheck preset's test
# launcher:  valgrind_test.sh <program> [arguments]
#
# ZELVO_VALGRIND_TOOL picks the tool: memcheck (the default) or helgrind.
# Each run writes its report to <build>/valgrind/<tool>/<program>.<pid>.log; the
# program fails with exit code 99 when valgrind found an error, whatever its own
# result was.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
tool=${ZELVO_VALGRIND_TOOL:-memcheck}
program=$1
shift
name=$(basename "$program")
logs="$(dirname "$(dirname "$program")")/valgrind/$tool"
mkdir -p "$logs"

case "$tool" in
memcheck)
  # The allocation-counting tests bring their own operator new, which calls
  # malloc: valgrind then watches it through malloc instead of replacing it.
  options="--soname-synonyms=somalloc=nouserintercepts --track-origins=yes --leak-check=full
    --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect,possible"
  ;;
helgrind) options="--history-level=full" ;;
*)
  echo "valgrind_test.sh: unknown tool $tool" >&2
  exit 2
  ;;
esac

# shellcheck disable=SC2086
exec valgrind --tool="$tool" $options --error-exitcode=99 --num-callers=30 \
  --suppressions="$here/$tool.supp" --gen-suppressions=all \
  --log-file="$logs/$name.%p.log" "$program" "$@"
