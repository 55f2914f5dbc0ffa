// Room for a test's files.
#pragma once

#include <filesystem>
#include <string>

namespace support {

// The running test's own folder in the build tree. It is empty when the test first asks for it, and
// stays behind for whoever must find out why the test failed.
std::filesystem::path scratch();

std::string readText(const std::filesystem::path& file);
void writeText(const std::filesystem::path& file, const std::string& text);

}  // namespace support
