/*
 * Puts the language files into the fake platform first and builds the program object over it last,
 * so whatever the program reads of them at its start is already there.
 */
#include "fixture.h"

#include <fstream>
#include <sstream>

namespace tovrek {

std::string SmallModule() {
  return "9 Cancel\r\n"
         "10 Guest\r\n"
         "11 Main\r\n"
         "101 Tovrek is already running.\r\n"
         "150 Saved items.tvk\r\n"
         "154 Startup\r\n"
         "999 Tovrek\r\n";
}

std::string ShippedModule(const std::string& name) {
  // Binary mode keeps the file's line ends as they are on disk.
  std::ifstream in(std::string(TOVREK_SOURCE_DIR) + "/Language/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TovrekFixture::TovrekFixture(bool withLanguage) {
  if (withLanguage) {
    fake.PutFile(kTestModule, SmallModule());
    fake.PutFile("C:\\Tovrek\\Language.tvk", std::string(kTestModule) + "\r\n");
  }
  t = std::make_unique<Tovrek>(fake.platform);
}

}  // namespace tovrek
