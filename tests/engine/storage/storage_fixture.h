#pragma once
// A fresh, empty directory per test and a record of what the store logged.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace eng::test {

class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    // The process id keeps two suites running at once (two build folders) apart.
    dir = std::filesystem::path(::testing::TempDir()) / ("grubbles_storage_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    previousSink = setLogSink([this](LogLevel level, std::string_view message) {
      (level == LogLevel::Warning ? warnings : level == LogLevel::Error ? errors : infos).emplace_back(message);
    });
  }

  void TearDown() override {
    setLogSink(previousSink);
    std::filesystem::remove_all(dir);
  }

  static std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  static void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  // Names of everything in dir.
  std::set<std::string> listing() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
  }

  std::filesystem::path dir;
  std::vector<std::string> infos, warnings, errors;

 private:
  LogSink previousSink;
};

}  // namespace eng::test
