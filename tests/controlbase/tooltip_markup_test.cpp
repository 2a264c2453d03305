// How a tooltip text the host must show literally reaches its tooltip service.
#include <gtest/gtest.h>

#include <string>

#include "controlbase/tooltip_markup.h"

namespace zelvo_test {
namespace {

struct EscapeCase {
  const char* name;
  std::string text;
  std::string escaped;
};
// By name: GoogleTest's fallback prints the bytes, padding and unused string
// storage included, which were never written.
void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.name; }

class EscapeMarkupTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeMarkupTest, EscapesTagsAndBlanksAndDropsLineBreaks) {
  const EscapeCase& c = GetParam();
  std::string text = c.text;
  EscapeMarkup(text);
  EXPECT_EQ(text, c.escaped) << "from \"" << c.text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EscapeMarkupTest,
    ::testing::Values(
        EscapeCase{"Plain", "abc", "abc"}, EscapeCase{"Empty", "", ""},
        EscapeCase{"TagAndBlank", "a<b c", "a&lt;b&blank;c"},
        EscapeCase{"WholeTag", "<font color=red>", "&lt;font&blank;color&equal;red&gt;"},
        EscapeCase{"Neighbours", "<<>>", "&lt;&lt;&gt;&gt;"},
        EscapeCase{"OnlyBlanks", "  ", "&blank;&blank;"},
        // The entities of earlier passes hold no character of a later one.
        EscapeCase{"EntitiesStayWhole", "= <", "&equal;&blank;&lt;"},
        EscapeCase{"LineBreaksAndTabsGo", "a\r\nb\tc\n", "abc"},
        EscapeCase{"AmpersandStays", "fish & chips", "fish&blank;&&blank;chips"},
        EscapeCase{"EntityInTheTextStays", "&lt;", "&lt;"},
        EscapeCase{"EverythingAtOnce", "\t< =>\r\n", "&lt;&blank;&equal;&gt;"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TooltipMarkupTest, WrapsTheEscapedTextInFontTags) {
  EXPECT_EQ(TooltipMarkup("a<b c"), "<font>a&lt;b&blank;c</font>");
  EXPECT_EQ(TooltipMarkup(""), "<font></font>");
}

TEST(TooltipMarkupTest, NoMarkupSurvivesEscaping) {
  // Whatever the text, the only tags the service sees are the wrapper's own.
  std::string all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  std::string markup = TooltipMarkup(all + all);
  std::string inner = markup.substr(6, markup.size() - 13);
  EXPECT_EQ(markup.substr(0, 6), "<font>");
  EXPECT_EQ(markup.substr(markup.size() - 7), "</font>");
  for (char forbidden : {'<', '>', ' ', '=', '\n', '\r', '\t'})
    EXPECT_EQ(inner.find(forbidden), std::string::npos) << "character " << int(forbidden);
}

}  // namespace
}  // namespace zelvo_test
