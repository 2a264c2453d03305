// GetPrivateProfileStringA on generated files: spacing, quoting, comments, line ends,
// BOM, long lines, empty and repeated sections and keys, NUL bytes; every buffer size
// from 0 to beyond the value; the file named in other cases, through missing folders.
#include <string>
#include <vector>

#include "case_families.h"
#include "case_rng.h"
#include "host_files.h"
#include "zwin/win32.h"

namespace conformance {
namespace {

// A small pool makes the same section turn up repeatedly within one file.
const char* const kSections[] = {"S", "Sec", "a b", "T"};
const char* const kKeys[] = {"k", "Key", "x y", "n2"};
constexpr DWORD kErrorSentinel = 0xBEEF;
// Spare bytes behind the size told to the call, where a write past the end becomes visible.
constexpr size_t kGuard = 16;
constexpr char kFill = '\xCC';

// Half of the names come back unchanged; in the others each letter flips with a chance of one in
// three.
std::string VaryCase(CaseRng& rng, std::string_view name) {
  std::string out(name);
  if (rng.OneIn(2)) return out;
  for (char& c : out) {
    if (!rng.OneIn(3)) continue;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string Blanks(CaseRng& rng) {
  // The repeated empty strings are weights: 4 of the 11 entries add nothing.
  static const char* const kBlanks[] = {"", "", "", "", " ", "  ", "\t", " \t ", "\v", "\f", "\x1a"};
  return rng.Pick(kBlanks);
}

// Runs through the alphabet from a drawn start: start 24 and length 4 give "yzab". Neighbours
// always differ, so Escape does not fold the text into a run, and the last letter shows where a
// value was cut.
std::string Filler(CaseRng& rng, size_t length) {
  std::string out;
  out.reserve(length);
  uint32_t start = rng.Below(26);
  for (size_t i = 0; i < length; ++i) out += static_cast<char>('a' + (start + i) % 26);
  return out;
}

// Literals with a NUL inside carry the s suffix, which keeps their full length. A plain literal
// converted to std::string would end at the first NUL.
std::string Value(CaseRng& rng) {
  using namespace std::string_literals;
  switch (rng.Below(18)) {
    case 0: return "v" + std::to_string(rng.Below(1000));
    case 1: return "a b  c";
    case 2: return "\"quoted" + std::to_string(rng.Below(10)) + "\"";
    case 3: return "'single'";
    case 4: return "\" spaced \"";
    case 5: {
      static const char* const kOdd[] = {"\"unterminated", "'a\"", "\"a'", "\"x\" trailing", "\"",
                                         "a\"b\"c", "\"\"", "''", "'", "\"a\"\"b\""};
      return rng.Pick(kOdd);
    }
    case 6: return "";
    case 7: return "a=b";
    case 8: return rng.OneIn(2) ? "v2 ; inline" : "v3 # inline";
    case 9: return Filler(rng, 200 + rng.Below(6000));
    case 10: return "ab\0cd"s;
    case 11: return rng.OneIn(2) ? "caf\xE9" : "\xA0v\xA0";
    // \x1a ends here only because y is no hex digit; a letter from a to f in its place would be
    // taken into the escape.
    case 12: return "x\x1ay\vz\f";
    // With its quotes this is 252 to 551 characters long, around and beyond the 255, 256 and 257
    // byte buffers used by the lookups.
    case 13: return "\"" + Filler(rng, 250 + rng.Below(300)) + "\"";
    case 14: return rng.OneIn(2) ? "\0lead"s : "ab \0cd"s;
    case 15: return rng.OneIn(2) ? "trail\0"s : "\"ab\0\""s;
    case 16: return "[not a header]";
    // Reached only by 17, the last number that can be drawn.
    default: return Filler(rng, 1 + rng.Below(40));
  }
}

std::string KeyName(CaseRng& rng) {
  using namespace std::string_literals;
  if (rng.OneIn(25)) {
    static const std::string kWithNul[] = {"k\0x"s, "k \0x"s, "\0k"s, "Key\0"s};
    return rng.Pick(kWithNul);
  }
  // This name is not in kKeys, so a lookup asks for it only by way of the recorded entries.
  if (rng.OneIn(12)) return "other";
  return VaryCase(rng, rng.Pick(kKeys));
}

std::string Header(CaseRng& rng) {
  std::string name = rng.OneIn(20) ? std::string() : VaryCase(rng, rng.Pick(kSections));
  // Here and below, one draw per statement, last piece first: the operands of +
  // may be evaluated in any order, and each compiler would draw other cases.
  const std::string afterName = Blanks(rng);
  const std::string afterOpen = Blanks(rng);
  std::string line = Blanks(rng) + "[" + afterOpen + name + afterName;
  switch (rng.Below(10)) {
    case 0: return line;  // no closing bracket
    case 1: return line + "] junk";
    case 2: return line + "]]";
    case 3: return line + "] [x]";
    case 4: return line + "]x]";
    // The length is given because a string built from this pointer alone would be empty: its first
    // byte is NUL.
    case 5: return line + std::string("\0x]", 3);
    default: return line + "]" + Blanks(rng);
  }
}

// What a file holds, so that most lookups ask for something that is there.
struct Entry {
  // Taken as written between the brackets, with blanks and NUL bytes kept.
  std::string section;
  std::string key;
};

// `section` is carried from line to line: a header replaces it, and a key line records it in
// `entries`. Of 100 numbers, 0 to 21 make a header, 22 to 74 a key with a value, 75 to 82 a key
// without an equals sign, 83 to 89 a comment, 90 to 96 blanks and the last three NUL junk.
std::string Line(CaseRng& rng, std::string& section, std::vector<Entry>& entries) {
  using namespace std::string_literals;
  uint32_t kind = rng.Below(100);
  if (kind < 22) {
    std::string header = Header(rng);
    size_t open = header.find('[');
    size_t close = header.rfind(']');
    // The last bracket counts, so "[S] [x]" records the section as "S] [x". A header without a
    // closing bracket leaves the previous section in force for the entries that follow.
    if (close != std::string::npos) section = header.substr(open + 1, close - open - 1);
    return header;
  }
  if (kind < 83) {
    std::string key = KeyName(rng);
    entries.push_back(Entry{section, key});
    if (kind >= 75) {
      const std::string after = Blanks(rng);
      return Blanks(rng) + key + after;
    }
    const std::string tail = Blanks(rng);
    const std::string value = Value(rng);
    const std::string beforeValue = Blanks(rng);
    const std::string beforeEquals = Blanks(rng);
    return Blanks(rng) + key + beforeEquals + "=" + beforeValue + value + tail;
  }
  if (kind < 90) {
    const std::string value = Value(rng);
    const std::string commented = KeyName(rng);
    return (rng.OneIn(2) ? ";" : "#") + commented + "=" + value;
  }
  if (kind < 97) return Blanks(rng);
  return "\0\0junk\0"s;
}

std::string Content(CaseRng& rng, std::vector<Entry>& entries) {
  // Keys before the first header are never asked for: Wine files them under an
  // unnamed section, Windows under none.
  std::string section = "Zz";
  static const char* const kEnds[] = {"\n", "\r\n", "\r"};
  std::string content;
  if (rng.OneIn(40)) content += "\xEF\xBB\xBF";
  // Most files have 1 to 12 lines; one in thirty has 150 to 249.
  uint32_t lines = rng.OneIn(30) ? 150 + rng.Below(100) : 1 + rng.Below(12);
  bool sameEnds = rng.OneIn(2);
  const char* end = rng.Pick(kEnds);
  for (uint32_t i = 0; i < lines; ++i) {
    content += Line(rng, section, entries);
    if (!sameEnds) end = rng.Pick(kEnds);
    // The last line goes without its line end one time in three. OneIn is reached for that line
    // only, so the others spend no draw here.
    if (i + 1 < lines || !rng.OneIn(3)) content += end;
  }
  return content;
}

// How a lookup names file `file`: mostly as written, else in another case, through
// "." and "..", with trailing dots or spaces, or through a folder that is missing.
std::string FileSpelling(CaseRng& rng, int file) {
  std::string n = std::to_string(file);
  // Numbers 20 to 33 fall to the default, so 14 in 34 lookups use the plain name; each other
  // spelling has one number.
  switch (rng.Below(34)) {
    case 0: return "ini\\case" + n + ".ini";
    case 1: return "INI\\CASE" + n + ".INI";
    case 2: return "Ini/Case" + n + ".ini";
    case 3: return ".\\iNi\\Case" + n + ".ini";
    case 4: return "Ini\\\\Case" + n + ".ini";
    case 5: return "Ini\\.\\case" + n + ".ini";
    case 6: return "Ini\\..\\INI\\Case" + n + ".ini";
    case 7: return "NoDir\\..\\Ini\\Case" + n + ".ini";
    case 8: return "Ini\\Missing" + n + ".ini";
    case 9: return "NoDir\\Case" + n + ".ini";
    case 10: return "Ini\\NoDir\\Case" + n + ".ini";
    case 11: return "Ini\\Case" + n + ".ini\\x.ini";
    case 12: return "Ini\\Case" + n + ".ini.";
    case 13: return "Ini\\Case" + n + ".ini ";
    case 14: return "Ini";
    case 15: return "<cwd>\\INI\\case" + n + ".ini";
    case 16: return "<cwd>\\nodir\\case" + n + ".ini";
    case 17: return "Ini.\\Case" + n + ".ini";
    case 18: return "iNI\\";
    case 19: return "<cwd>\\ini";
    default: return "Ini\\Case" + n + ".ini";
  }
}

// Puts the real folder in only for the call. The results show the unresolved spelling, which stays
// the same wherever the program runs.
std::string Resolve(const std::string& spelling, const std::string& cwd) {
  if (spelling.compare(0, 5, "<cwd>") == 0) return cwd + spelling.substr(5);
  return spelling;
}

// Null needs its own text because a string_view must not be built from a null pointer.
std::string Text(const char* text) { return text ? Escape(text) : std::string("(null)"); }

}  // namespace

// For each file, generates the content, writes it and makes five lookups, all from one generator.
// The sequence of draws is what ties a seed to its cases, so a draw added or moved changes those
// after it.
void RunProfileCases(uint64_t seed, int files, Results& results) {
  static const char* const kDefaults[] = {nullptr, "", "def", "  def  ", "\tdef\t", "ABCD",
                                          "\"qd\"", "d e f ", "def", "'qd'", "\"q d\"  ",
                                          "\"qd", "\" qd \"", "\"\""};
  static const DWORD kSizes[] = {0, 1, 2, 3, 4, 7, 10, 16, 64, 255, 256, 257, 1024, 4096, 8192, 70000};
  // Longer than the 255 to 257 byte buffers, so the default gets cut too. It lives outside the
  // loop because lookups hold a pointer into it.
  const std::string longDefault(300, 'D');
  const std::string cwd = HostCurrentFolder();
  CaseRng rng(seed);
  std::vector<char> buffer;
  for (int file = 0; file < files; ++file) {
    std::vector<Entry> entries;
    std::string content = Content(rng, entries);
    std::string name = "Ini/Case" + std::to_string(file) + ".ini";
    if (!WriteFileBytes(name, content)) {
      results.Add("ini." + std::to_string(file), Escape(name), "write-failed");
      // Skipping the lookups also skips their draws, so later files differ from those of a run in
      // which this write succeeded.
      continue;
    }
    for (int q = 0; q < 5; ++q) {
      std::string section = rng.OneIn(10) ? "Zz" : rng.Pick(kSections);
      std::string key = rng.OneIn(10) ? "Zz" : rng.Pick(kKeys);
      // Two lookups in three ask for a recorded entry. The empty test comes first, so an empty
      // list spends no draw and is never indexed.
      if (!entries.empty() && rng.Below(3) != 0) {
        const Entry& entry = entries[rng.Below(static_cast<uint32_t>(entries.size()))];
        section = entry.section;
        key = entry.key;
      }
      section = VaryCase(rng, section);
      key = VaryCase(rng, key);
      if (rng.OneIn(6)) {
        const std::string after = Blanks(rng);
        section = Blanks(rng) + section + after;
      }
      if (rng.OneIn(6)) {
        const std::string after = Blanks(rng);
        key = Blanks(rng) + key + after;
      }
      const char* defaultValue = rng.OneIn(12) ? longDefault.c_str() : rng.Pick(kDefaults);
      DWORD size = rng.OneIn(4) ? 1 + rng.Below(700) : rng.Pick(kSizes);
      std::string spelling = FileSpelling(rng, file);
      std::string path = Resolve(spelling, cwd);
      // A third of the lookups get a buffer of just the answer's length, one less or more,
      // learnt from a first call with room to spare.
      std::string sizeShown = std::to_string(size);
      if (rng.OneIn(3)) {
        buffer.assign(70000, kFill);
        DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultValue,
                                                buffer.data(), 70000, path.c_str());
        static const char* const kAround[] = {"answer-1", "answer", "answer+1", "answer+2"};
        uint32_t around = rng.Below(4);
        // An answer of 5 gives sizes 4, 5, 6 or 7. For an empty answer, `around` 0 would wrap
        // below zero to a huge unsigned size, so the result is held at 1.
        size = length + around <= 1 ? 1 : length + around - 1;  // 0 has its own cases
        // The label replaces the number in the input, so the input text stays equal even where two
        // systems return answers of different length. The real size goes to the output.
        sizeShown = kAround[around];
      }

      // Refilled for each call, since the measuring call or an earlier lookup has left its bytes
      // here.
      buffer.assign(size + kGuard, kFill);
      SetLastError(kErrorSentinel);
      DWORD ret = GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultValue, buffer.data(),
                                           size, path.c_str());
      DWORD error = GetLastError();
      // Shows the answer with its terminator, but no more than the call was given: ret 3 shows 4
      // bytes at size 10 and also at size 4, and size 0 shows none.
      size_t shown = ret + 1 < size ? ret + 1 : size;
      if (shown > buffer.size()) shown = buffer.size();
      // Finds the first changed byte behind the shown part. With size 10 and ret 3 it scans
      // offsets 4 to 25, the unused rest of the buffer and then the guard; an offset of 10 or more
      // is a write past the end.
      size_t firstTouched = shown;
      while (firstTouched < buffer.size() && buffer[firstTouched] == kFill) ++firstTouched;

      // Names are shown whole, while c_str() ends for the call at the first NUL: the key k\0x is
      // looked up as k but shown as k\x00x.
      std::string input = "file=" + Escape(spelling) + " content=" + Escape(content) +
                          " section=" + Escape(section) + " key=" + Escape(key) +
                          " default=" + Text(defaultValue) + " size=" + sizeShown;
      std::string output = Field("size", size) + Field("ret", ret) + Field("buf", std::string_view(buffer.data(), shown)) +
                           Field("touched", firstTouched == buffer.size()
                                                ? std::string("none")
                                                : std::to_string(firstTouched)) +
                           Field("err", error);
      results.Add("ini." + std::to_string(file) + "." + std::to_string(q), std::move(input),
                  std::move(output));
    }
  }
}

}  // namespace conformance
