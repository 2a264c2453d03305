// Writes the element reference page to the file named on the command line, or
// to standard output without one.
#include <cstdio>
#include <string>

#include "frame/reference_page.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: %s [output file]\n", argv[0]);
    return 2;
  }
  const std::string page = RenderReferencePage();
#ifdef _WIN32
  // Binary, so that the page has the same bytes on every target.
  if (argc == 1) _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::FILE* out = argc == 2 ? std::fopen(argv[1], "wb") : stdout;
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  bool written = std::fwrite(page.data(), 1, page.size(), out) == page.size();
  if (argc == 2) written = std::fclose(out) == 0 && written;
  if (!written) {
    std::fprintf(stderr, "%s: could not write the page\n", argc == 2 ? argv[1] : "stdout");
    return 1;
  }
  return 0;
}
