// Dialog layout files as a host program might configure them for the reference host's
// message-box window. A file is taken whole or refused with a line inside it; what is
// taken keeps every child inside the dialog, with a unique, well-formed name and
// printable text; written out again line by line, it reads back to the same layout.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "dialog/dialog_layout.h"

namespace {

// Puts the size and title on one line, then each child on its own in stored order, so a static "a"
// with no text becomes "static a 0 0 10 5 " with its trailing space. The parser has to accept that
// form for the round trip to hold.
std::string Written(const CDialogLayout& layout) {
  std::string text = "dialog " + std::to_string(layout.nWidth) + " " +
                     std::to_string(layout.nHeight) + " " + layout.strTitle + "\n";
  for (const CDialogNodeLayout& child : layout.children) {
    text += child.kind == EDialogNodeKind::kRichEdit ? "richedit "
            : child.kind == EDialogNodeKind::kStatic ? "static "
                                                     : "button ";
    text += child.strName;
    for (LONG edge : {child.rc.left, child.rc.top, child.rc.right, child.rc.bottom})
      text += " " + std::to_string(edge);
    text += " " + child.strText + "\n";
  }
  return text;
}

// Children are compared by position, so a changed order counts as a difference; the size test
// comes first to keep index i valid in both lists.
bool SameLayout(const CDialogLayout& a, const CDialogLayout& b) {
  if (a.nWidth != b.nWidth || a.nHeight != b.nHeight || a.strTitle != b.strTitle ||
      a.children.size() != b.children.size())
    return false;
  for (size_t i = 0; i < a.children.size(); ++i) {
    const CDialogNodeLayout& x = a.children[i];
    const CDialogNodeLayout& y = b.children[i];
    if (x.kind != y.kind || x.strName != y.strName || x.strText != y.strText ||
        x.rc.left != y.rc.left || x.rc.top != y.rc.top || x.rc.right != y.rc.right ||
        x.rc.bottom != y.rc.bottom)
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // Starts at one because text without a newline is still a line; "a\nb" and "a\n" both give 2.
  size_t lines = 1;
  for (char c : text) lines += c == '\n';
  CDialogLayout layout;
  CDialogLayoutProblem problem;
  if (!ParseDialogLayout(text, &layout, &problem)) {
    if (problem.reason == nullptr || problem.nLine < 0 ||
        static_cast<size_t>(problem.nLine) > lines)
      std::abort();
    // A refusal must leave no partial layout, even when earlier lines were good.
    if (layout.nWidth != 0 || !layout.children.empty()) std::abort();
    return 0;
  }
  if (layout.nWidth < 1 || layout.nWidth > kDialogMaxSide || layout.nHeight < 1 ||
      layout.nHeight > kDialogMaxSide || layout.strTitle.size() > kDialogMaxText)
    std::abort();
  if (layout.children.size() > static_cast<size_t>(kDialogMaxChildren)) std::abort();
  std::set<std::string> names;
  for (const CDialogNodeLayout& child : layout.children) {
    if (child.strName.empty() || child.strName.size() > kDialogMaxName) std::abort();
    if (!names.insert(child.strName).second) std::abort();
    // Empty boxes and edges touching the dialog's border pass; left needs no upper test, since
    // left <= right <= nWidth.
    if (child.rc.left < 0 || child.rc.top < 0 || child.rc.right < child.rc.left ||
        child.rc.bottom < child.rc.top || child.rc.right > layout.nWidth ||
        child.rc.bottom > layout.nHeight)
      std::abort();
    if (child.kind != EDialogNodeKind::kButton && !child.strText.empty()) std::abort();
    // Bytes from 0x80 up fail whether char is signed (below 0x20) or unsigned (above 0x7e). A
    // newline fails too, as it would split the child's line in Written.
    for (char c : child.strText)
      if (c < 0x20 || c > 0x7e) std::abort();
  }
  CDialogLayout again;
  if (!ParseDialogLayout(Written(layout), &again, &problem) || !SameLayout(again, layout))
    std::abort();
  return 0;
}
