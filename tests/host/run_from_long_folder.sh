#!/bin/sh
# Runs a test program from a copy in a folder so deep that the program's full
# name no longer fits in MAX_PATH, beside the libraries it loads from its own
# folder.  run_from_long_folder.sh PROGRAM WORK_FOLDER GTEST_ARGS...
set -e
program=$1
work=$2
shift 2
deep=$work/long_program_path
while [ ${#deep} -lt 300 ]; do deep=$deep/0123456789abcdefghij; done
rm -rf "$work/long_program_path"
mkdir -p "$deep"
cp "$program" "$deep/"
for library in "$(dirname "$program")"/*.so; do
  [ -e "$library" ] && ln -s "$library" "$deep/"
done
cd "$deep"
exec "./$(basename "$program")" "$@"
