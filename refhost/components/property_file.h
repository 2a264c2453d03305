// The reference host's property files, as its property loader (component 341)
// reads them: one property a line,
//
//   # a comment line (also ";"); blank lines are skipped
//   0x100001 int 10        # id, type, value; a comment may follow a number
//   1048579  int -4        # ids in decimal or 0x hex, 0 to 0xFFFFFFFF
//   0x20000a uint 0xff00ff # int: -2147483648..2147483647 or 0x hex bits
//   0x100007 byte 200      # byte: 0..255; uint: 0..4294967295; decimal or hex
//   0x41000a float -1.5e2  # finite decimal floats only
//   # an unquoted string is the rest of the line, trimmed, "#" and all:
//   0x400000 string hello, world
//   # a quoted one keeps its blanks, knows \" \\ \t \n and may end in a comment:
//   0x400001 string "  padded \"quoted\"  " # comment
//
// Fields are separated by spaces or tabs; types are lower case; lines end with
// "\n" or "\r\n"; a UTF-8 byte-order mark at the start is skipped. A line that
// does not follow the format (unknown type, a number out of range or followed
// by anything but a comment, a missing value, an unterminated or unknown
// escape, a NUL byte) is reported with its number and skipped; the others
// still count. A later line for the same id replaces an earlier one.
//
// The parser is a free function over text so that a fuzzer can call it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum EPropertyFileType {
  kPropertyInt,
  kPropertyUInt,
  kPropertyByte,
  kPropertyFloat,
  kPropertyString
};

struct CPropertyFileEntry {
  int nLine;  // 1 is the first
  int nId;
  EPropertyFileType type;
  int nInt;
  unsigned dwUInt;
  unsigned char byValue;
  float fValue;
  std::string strValue;
};

struct CPropertyFileProblem {
  int nLine;
  const char* reason;  // a static text
};

struct CPropertyFile {
  std::vector<CPropertyFileEntry> entries;  // in file order
  std::vector<CPropertyFileProblem> problems;
};

CPropertyFile ParsePropertyFile(std::string_view text);
// entry as one line (without the line break) that ParsePropertyFile reads back
// to the same value.
std::string FormatPropertyFileLine(const CPropertyFileEntry& entry);
