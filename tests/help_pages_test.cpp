// The shipped Help folder holds every page and anchor the program opens,
// and its pages link only to pages and anchors that are there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "actions/help_topics.h"

namespace tovrek {
namespace {

namespace fs = std::filesystem;

const fs::path kHelpFolder = fs::path(TOVREK_SOURCE_DIR) / "Help";

std::string ReadPage(const std::string& page) {
  std::ifstream in(kHelpFolder / (page + ".htm"), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// An anchor "#013" is there when the page names it both ways: as an id for
// today's viewers and as <a name> for old ones.
bool HasAnchor(const std::string& html, const std::string& anchor) {
  const std::string name = anchor.substr(1);
  return html.find("id=\"" + name + "\"") != std::string::npos &&
         html.find("<a name=\"" + name + "\"></a>") != std::string::npos;
}

TEST(HelpPages, EveryTopicTheProgramOpensIsThere) {
  for (const HelpTopic& topic : kHelpTopics) {
    const std::string page = topic.page;
    ASSERT_FALSE(page.empty());
    ASSERT_TRUE(fs::is_regular_file(kHelpFolder / (page + ".htm"))) << "Help\\" << page << ".htm is missing";
    const std::string anchor = topic.anchor;
    if (anchor.empty()) continue;
    ASSERT_EQ(anchor.front(), '#') << page << anchor;
    EXPECT_TRUE(HasAnchor(ReadPage(page), anchor)) << "Help\\" << page << ".htm has no anchor " << anchor;
  }
}

// Besides the table, every page and anchor written anywhere in the sources
// as a topic ({"002", "#006"}) or a call (ShowHelp(t, "002", "#006")), so
// that a topic left out of the table is caught too.
TEST(HelpPages, EveryPageAndAnchorTheSourcesNameIsThere) {
  const std::regex named(R"rx((?:\{|ShowHelp\([^,]+,\s*)"(\d{3}|index)",\s*"(#\d{3})?")rx");
  int found = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(TOVREK_SOURCE_DIR) / "src")) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    const std::string source = s.str();
    for (std::sregex_iterator it(source.begin(), source.end(), named), end; it != end; ++it, ++found) {
      const std::string page = (*it)[1].str(), anchor = (*it)[2].str();
      ASSERT_TRUE(fs::is_regular_file(kHelpFolder / (page + ".htm"))) << entry.path() << ": " << (*it)[0];
      if (!anchor.empty()) {
        EXPECT_TRUE(HasAnchor(ReadPage(page), anchor)) << entry.path() << ": " << (*it)[0];
      }
    }
  }
  EXPECT_GE(found, static_cast<int>(std::size(kHelpTopics)));
}

TEST(HelpPages, LinksLeadToPagesAndAnchorsThatAreThere) {
  const std::regex link(R"rx(href="([^"#]*)(#[^"]*)?")rx");
  int links = 0;
  for (const auto& entry : fs::directory_iterator(kHelpFolder)) {
    const std::string from = entry.path().stem().string();
    const std::string html = ReadPage(from);
    EXPECT_NE(html.find("<title>"), std::string::npos) << from;
    for (std::sregex_iterator it(html.begin(), html.end(), link), end; it != end; ++it, ++links) {
      std::string target = (*it)[1].str();
      target = target.empty() ? from : target.substr(0, target.size() - 4);  // without ".htm"
      ASSERT_TRUE(fs::is_regular_file(kHelpFolder / (target + ".htm"))) << from << " links to " << (*it)[0];
      if ((*it)[2].matched) {
        EXPECT_TRUE(HasAnchor(ReadPage(target), (*it)[2].str())) << from << ": " << (*it)[0];
      }
    }
  }
  EXPECT_GT(links, 10);
}

}  // namespace
}  // namespace tovrek
