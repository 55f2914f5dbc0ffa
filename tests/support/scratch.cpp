/*
 * Gives the running test a folder named after its suite and itself, emptied at the first request,
 * and reads and writes whole text files.
 */
#include "support/scratch.h"

#include <gtest/gtest.h>

#include "formats/bytes.h"

namespace support {

namespace fs = std::filesystem;

fs::path scratch() {
  static fs::path s_emptied;
  // Outside a running test this is null, so scratch can be called only from within one.
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  fs::path folder = fs::path(SCRATCH_FOLDER) / test->test_suite_name() / test->name();
  // Later calls from the same test find the remembered path and leave its files alone; another
  // test in the same process has another path and gets its own folder emptied.
  if (folder != s_emptied) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    s_emptied = folder;
  }
  return folder;
}

std::string readText(const fs::path& file) {
  const formats::Bytes bytes = formats::readFile(file);
  return {bytes.begin(), bytes.end()};
}

void writeText(const fs::path& file, const std::string& text) {
  formats::writeFile(file, formats::bytesOf(text));
}

}  // namespace support
