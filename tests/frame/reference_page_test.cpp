// docs/components.md is what the renderer makes of the tables today.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "frame/reference_page.h"

namespace {

constexpr const char* kRegenerate = "./zelvo docs";

// The line of `text` that holds byte `at`, without its end, and its number.
std::string LineAt(const std::string& text, size_t at, int* number) {
  size_t start = 0;
  *number = 1;
  // For "ab\ncd" and at = 4, the newline at index 2 moves start to 3 and the number to 2, giving
  // "cd". A newline at `at` itself still belongs to the line it ends.
  for (size_t i = 0; i < at && i < text.size(); ++i) {
    if (text[i] != '\n') continue;
    start = i + 1;
    ++*number;
  }
  // The last line may have no newline; the rest of the text is then returned.
  size_t end = text.find('\n', start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

TEST(ReferencePage, TheCommittedPageIsTheRenderedOne) {
  // Opened as binary so that line ends are compared byte for byte, without translation.
  std::ifstream file(ZELVO_REFERENCE_PAGE, std::ios::binary);
  ASSERT_TRUE(file) << "cannot read " << ZELVO_REFERENCE_PAGE << "; write it with: " << kRegenerate;
  const std::string committed((std::istreambuf_iterator<char>(file)),
                              std::istreambuf_iterator<char>());
  const std::string rendered = RenderReferencePage();
  if (committed == rendered) return;
  // Ends at the first differing byte, or at the end of the shorter text when one is a prefix of
  // the other.
  size_t at = 0;
  while (at < committed.size() && at < rendered.size() && committed[at] == rendered[at]) ++at;
  int line = 0;
  const std::string expected = LineAt(rendered, at, &line);
  // Both texts are equal up to `at`, so this call sets `line` to the same number as the one
  // before.
  const std::string actual = LineAt(committed, at, &line);
  ADD_FAILURE() << ZELVO_REFERENCE_PAGE << " is stale from line " << line
                << "; regenerate it with: " << kRegenerate << "\n  expected: " << expected
                << "\n  actual:   " << actual << "\n  (expected " << rendered.size()
                << " bytes, actual " << committed.size() << ")";
}

}  // namespace
