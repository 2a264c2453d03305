/*
 * Turns layout text into a CDialogLayout, or reports the first line that breaks a rule.
 * ParseDialogLayout splits the text into rows and passes each to CLineParser by its keyword. The
 * parser gathers its result in its own layout, which is moved to the caller only when the whole
 * text has passed.
 */
#include "dialog/dialog_layout.h"

#include <cstdint>

#include "components/text_lines.h"

namespace {

using text_lines::NextField;
using text_lines::Trim;

// Decimal 0..kDialogMaxSide only: layouts have no use for signs or hex.
bool ParseCoordinate(std::string_view field, int* out) {
  // Four digits at most keep value at 9999 or less, so it cannot overflow. Leading zeros count as
  // digits: "0010" is 10, but "00010" is refused.
  if (field.empty() || field.size() > 4) return false;
  int value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value > kDialogMaxSide) return false;
  *out = value;
  return true;
}

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Text that the host draws: printable ASCII, so every character has a glyph.
bool IsPrintable(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) return false;
  return true;
}

// Holds the state between rows. A method that answers false has set reason through Fail, and
// parsing stops there.
struct CLineParser {
  CDialogLayout layout;
  bool bHaveDialog = false;
  const char* reason = nullptr;

  bool Dialog(std::string_view rest) {
    if (bHaveDialog) return Fail("a second dialog line");
    if (!ParseCoordinate(NextField(&rest), &layout.nWidth) ||
        !ParseCoordinate(NextField(&rest), &layout.nHeight))
      return Fail("dialog needs a width and a height of 0 to 4096");
    if (layout.nWidth < 1 || layout.nHeight < 1) return Fail("the dialog has no area");
    // The flag is set only once the title has passed too, so children are accepted only after a
    // complete dialog line.
    return Text(Trim(rest), &layout.strTitle) && (bHaveDialog = true);
  }

  bool Child(EDialogNodeKind kind, std::string_view rest) {
    if (!bHaveDialog) return Fail("a child before the dialog line");
    if (layout.children.size() >= static_cast<size_t>(kDialogMaxChildren))
      return Fail("more than 32 children");
    CDialogNodeLayout node{kind, {}, {}, {}};
    std::string_view name = NextField(&rest);
    if (name.empty()) return Fail("a child without a name");
    if (name.size() > kDialogMaxName) return Fail("a name longer than 63 characters");
    for (char c : name)
      if (!IsNameChar(c)) return Fail("a name with a character other than A-Z, a-z, 0-9, _");
    // Names must be unique because children are looked up by name and the first match wins.
    for (const CDialogNodeLayout& other : layout.children)
      if (other.strName == name) return Fail("a name used twice");
    node.strName.assign(name);
    int edges[4] = {};
    for (int& edge : edges)
      if (!ParseCoordinate(NextField(&rest), &edge))
        return Fail("a child needs left, top, right and bottom of 0 to 4096");
    // Equal edges pass, so a child may have no width or height.
    if (edges[2] < edges[0] || edges[3] < edges[1])
      return Fail("a child's right or bottom lies before its left or top");
    // Edges are exclusive: in a dialog 320 wide, a right edge of 320 still fits.
    if (edges[2] > layout.nWidth || edges[3] > layout.nHeight)
      return Fail("a child reaches outside the dialog");
    node.rc = RECT{edges[0], edges[1], edges[2], edges[3]};
    std::string_view text = Trim(rest);
    if (kind != EDialogNodeKind::kButton && !text.empty())
      return Fail("only a button has a caption on its line");
    if (!Text(text, &node.strText)) return false;
    layout.children.push_back(std::move(node));
    return true;
  }

  bool Text(std::string_view text, std::string* out) {
    if (text.size() > kDialogMaxText) return Fail("a text longer than 127 characters");
    if (!IsPrintable(text)) return Fail("a text with a character outside printable ASCII");
    out->assign(text);
    return true;
  }

  bool Fail(const char* why) {
    reason = why;
    return false;
  }
};

}  // namespace

bool ParseDialogLayout(std::string_view text, CDialogLayout* out, CDialogLayoutProblem* problem) {
  text_lines::SkipByteOrderMark(&text);
  CLineParser parser;
  int line = 0;
  while (!text.empty()) {
    // Blank and comment rows are counted too, so the number matches the line in the file.
    ++line;
    std::string_view row = text_lines::NextLine(&text);
    // Checked before comments are skipped, so a NUL is refused even in a comment row.
    if (row.find('\0') != std::string_view::npos) {
      parser.Fail("a NUL byte");
    } else {
      std::string_view rest = Trim(row);
      // A '#' starts a comment only as the first non-blank character; after a caption or title it
      // is part of that text.
      if (rest.empty() || rest.front() == '#') continue;
      std::string_view keyword = NextField(&rest);
      bool ok = keyword == "dialog"     ? parser.Dialog(rest)
                : keyword == "richedit" ? parser.Child(EDialogNodeKind::kRichEdit, rest)
                : keyword == "static"   ? parser.Child(EDialogNodeKind::kStatic, rest)
                : keyword == "button"   ? parser.Child(EDialogNodeKind::kButton, rest)
                                        : parser.Fail("an unknown keyword");
      if (ok) continue;
    }
    *problem = CDialogLayoutProblem{line, parser.reason};
    return false;
  }
  if (!parser.bHaveDialog) {
    *problem = CDialogLayoutProblem{0, "no dialog line"};
    return false;
  }
  *out = std::move(parser.layout);
  return true;
}
