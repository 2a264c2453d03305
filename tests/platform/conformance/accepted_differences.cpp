// The differences the comparison lets pass, each with the reason it is left alone.
// The real answers come from Wine; where Wine is not Windows the layer follows Windows.
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include "compare.h"

namespace conformance {
namespace {

// Decimal spelling of 0xBEEF, held as text because the fields are compared as text. It has to
// change together with the value the cases set, or the rules that test for an untouched error stop
// matching.
constexpr char kSentinel[] = "48879";  // what the cases set the last error to beforehand

// `output` without the named fields.
std::string Without(std::string_view output, std::initializer_list<std::string_view> keys) {
  // Splits at single spaces and ends each kept field with one, so both sides come out in the same
  // form: "ret=5 err=0" without err gives "ret=5 ". This relies on values holding no raw space.
  std::string kept;
  size_t at = 0;
  while (at < output.size()) {
    size_t end = output.find(' ', at);
    if (end == std::string_view::npos) end = output.size();
    std::string_view field = output.substr(at, end - at);
    bool drop = false;
    for (std::string_view key : keys) {
      // The '=' is part of the match, so the key "ret" drops "ret=5" but would keep "retry=5".
      drop = drop || field.substr(0, key.size() + 1) == std::string(key) + "=";
    }
    if (!drop) {
      kept += field;
      kept += ' ';
    }
    at = end + 1;
  }
  return kept;
}

// Looks at the outputs alone; the comparison has already made sure that the inputs agree. All
// fields not named must be equal, which keeps a rule from excusing more than it describes.
bool SameBut(const CaseLine& a, const CaseLine& b, std::initializer_list<std::string_view> keys) {
  return Without(a.output, keys) == Without(b.output, keys);
}

bool IsFamily(const CaseLine& line, std::string_view prefix) {
  return std::string_view(line.id).substr(0, prefix.size()) == prefix;
}

std::string InputOf(const CaseLine& line, std::string_view key) { return FieldOf(line.input, key); }

// Takes plain digits only: an empty text or a sign is refused and *value is left as it was.
bool Number(const std::string& text, long* value) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  *value = std::strtol(text.c_str(), nullptr, 10);
  return true;
}

// Blank once the lookup has trimmed it; a name ends at its first NUL.
bool IsBlankName(std::string name) {
  // Works on the escaped spelling, where a NUL is the four characters \x00. Without one, find
  // gives npos and the whole name stays. "\x20\x00abc" is cut to "\x20" and then counts as blank.
  name = name.substr(0, name.find("\\x00"));
  for (std::string_view blank : {"\\x20", "\\x09", "\\x0B", "\\x0C", "\\x0D", "\\x0A", "\\x1A"}) {
    // Each round shortens the name, so the loop ends. Blanks inside a name go too, which does no
    // harm since the result is only tested for being empty.
    for (size_t at; (at = name.find(blank)) != std::string::npos;) name.erase(at, blank.size());
  }
  return name.empty();
}

}  // namespace

// CompareResults counts a case for the first entry that applies, so the order decides which reason
// is reported. The list is built once, on the first call.
const std::vector<AcceptedDifference>& AcceptedDifferences() {
  static const std::vector<AcceptedDifference> kAccepted = {
      {"GetPrivateProfileStringA: Wine sets last error 0 on every read that finds the file; "
       "Windows leaves it as it was",
       [](const CaseLine& l, const CaseLine& w) {
         return IsFamily(l, "ini.") && SameBut(l, w, {"err"}) && FieldOf(l.output, "err") == kSentinel &&
                FieldOf(w.output, "err") == "0";
       }},
      {"GetPrivateProfileStringA, file with a UTF-8 BOM: Wine skips it and decodes UTF-8; "
       "Windows takes the BOM as text (keep config files ASCII)",
       [](const CaseLine& l, const CaseLine&) {
         // Judged by the input alone: whatever the outputs are, a case whose content begins with
         // the BOM passes. rfind with position 0 is a test for a prefix.
         return IsFamily(l, "ini.") && InputOf(l, "content").rfind("\\xEF\\xBB\\xBF", 0) == 0;
       }},
      {"GetPrivateProfileStringA, blank section name: Wine answers from lines before the first "
       "header, Windows only from a [] section",
       [](const CaseLine& l, const CaseLine&) {
         return IsFamily(l, "ini.") && IsBlankName(InputOf(l, "section"));
       }},
      {"GetPrivateProfileStringA, missing folder or a folder named as the file: Wine copies a "
       "quoted default with its quotes, though it strips them for a missing file or key; the "
       "layer always strips",
       [](const CaseLine& l, const CaseLine& w) {
         std::string defaultValue = InputOf(l, "default");
         // Wine's error tells the two situations apart from an ordinary miss: 3 is path not found,
         // 5 is access denied.
         std::string error = FieldOf(w.output, "err");
         // A buffer sized from the answer differs with the answer.
         return IsFamily(l, "ini.") && (error == "3" || error == "5") &&
                SameBut(l, w, {"size", "buf", "ret"}) &&
                (defaultValue.rfind("\"", 0) == 0 || defaultValue.rfind("'", 0) == 0);
       }},
      {"GetPrivateProfileStringA, quoted text cut to the buffer: Wine counts the quotes while "
       "cutting and answers one or two characters less",
       [](const CaseLine& l, const CaseLine& w) {
         long n = 0, lret = 0, wret = 0;
         if (!IsFamily(l, "ini.") || !Number(FieldOf(l.output, "size"), &n) ||
             !Number(FieldOf(l.output, "ret"), &lret) || !Number(FieldOf(w.output, "ret"), &wret)) {
           return false;
         }
         std::string lbuf = FieldOf(l.output, "buf"), wbuf = FieldOf(w.output, "buf");
         std::string wtext = wbuf.substr(0, wbuf.size() - 4);  // without the NUL's "\x00"
         // The layer must have filled the buffer, and Wine's shorter text must be the start of the
         // layer's. With size 6 the layer answers 5 and Wine 4 or 3; a larger gap is reported as a
         // difference.
         return lret == n - 1 && (wret == lret - 1 || wret == lret - 2) &&
                lbuf.rfind(wtext, 0) == 0 && SameBut(l, w, {"buf", "ret", "err"});
       }},
      {"GetPrivateProfileStringA, size 1 and the default \"\": Wine sets last error 87 "
       "(invalid parameter) for answering \"\" as asked",
       [](const CaseLine& l, const CaseLine& w) {
         return IsFamily(l, "ini.") && FieldOf(l.output, "size") == "1" && SameBut(l, w, {"err"}) &&
                FieldOf(w.output, "err") == "87";
       }},
      {"LoadLibraryA that succeeds: Wine leaves its search's error 2 behind; Windows promises "
       "nothing and the module reads the error only after a failure",
       [](const CaseLine& l, const CaseLine& w) {
         // Only err is left out of the comparison, so got must agree: with Wine's not null, the
         // load succeeded on both sides.
         return (IsFamily(l, "mod.load.") || IsFamily(l, "mod.bare.") ||
                 IsFamily(l, "mod.drawnload.")) &&
                SameBut(l, w, {"err"}) &&
                FieldOf(w.output, "got") != "null";
       }},
      {"GetModuleFileNameA that fits: Wine sets last error 0; Windows promises nothing",
       [](const CaseLine& l, const CaseLine& w) {
         return IsFamily(l, "mod.filename.") && SameBut(l, w, {"err"}) &&
                FieldOf(w.output, "err") == "0" && FieldOf(l.output, "err") == kSentinel;
       }},
      {"GetModuleFileNameA too small: Wine copies size bytes without a NUL, as XP did; Windows "
       "Vista and later end the cut with a NUL",
       [](const CaseLine& l, const CaseLine& w) {
         // ret stays in the comparison, so the two sides may differ in nothing but where the NUL
         // is found.
         return IsFamily(l, "mod.filename.") && SameBut(l, w, {"nul"}) &&
                FieldOf(w.output, "nul") == "none" && FieldOf(l.output, "nul") == "size-1";
       }},
  };
  return kAccepted;
}

}  // namespace conformance
