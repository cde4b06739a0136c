// App services on desktop: the dependency check answers on a later frame,
// the settings file, and which addresses may open in the browser.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/app/engine.h"
#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/services/app_services.h"
#include "engine/services/services_settings.h"
#include "engine/services/web_page.h"

namespace {

// Collects what is logged while it lives.
class LogCapture {
 public:
  // The sink holds a pointer to this object, so the object must stay where it was built until the
  // destructor puts the previous sink back.
  LogCapture() {
    // The message is copied into a string, because the view need not stay valid after the call.
    previous_ = eng::setLogSink([this](eng::LogLevel level, std::string_view m) { lines.emplace_back(level, m); });
  }
  ~LogCapture() { eng::setLogSink(previous_); }
  int count(eng::LogLevel level) const {
    int n = 0;
    for (auto& [l, m] : lines) n += l == level;
    return n;
  }
  std::vector<std::pair<eng::LogLevel, std::string>> lines;

 private:
  eng::LogSink previous_;
};

TEST(AppServices, DependencyCheckAnswersOnALaterFrameOnly) {
  // The status given to the constructor must come back unchanged, whether or not it is the one
  // that means available.
  for (int status : {eng::kDependenciesAvailable, 3}) {
    eng::LocalAppServices services(status);
    std::vector<int> answers;
    services.checkDependencies([&](int s) { answers.push_back(s); });
    EXPECT_TRUE(answers.empty()) << "never inside the call";
    services.update();  // may be the same frame as the request
    EXPECT_TRUE(answers.empty());
    // The answer comes on the second update: the first may still belong to the frame of the
    // request, which would break the promise of a later frame.
    services.update();
    EXPECT_EQ(answers, std::vector<int>{status});
    services.update();
    EXPECT_EQ(answers.size(), 1u) << "answered once";
  }
}

TEST(WebPage, OnlyWebAddressesOpen) {
  struct Case {
    const char* url;
    bool ok;
  };
  // Accepted are http and https in upper or lower case, with an optional port, path, query and
  // fragment. Refused are other schemes, a missing host, a name before "@", which is not the host,
  // and blanks, line breaks or backslashes anywhere, leading blanks included.
  const Case cases[] = {
      {"https://example.com/grubbles/privacy", true},
      {"HTTP://example.com", true},
      {"https://example.com:8443/a?b=c#d", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"https://evil.example@example.com/", false},
      {"https://example.com/a b", false},
      {"https://example.com/\nrm", false},
      {"https://example.com\\@evil", false},
      {"  https://example.com", false},
      {"mailto:someone@example.com", false},
      {"", false},
  };
  // The address is added to the message because all cases share this one line.
  for (const Case& c : cases) EXPECT_EQ(eng::isWebAddress(c.url), c.ok) << c.url;
}

TEST(WebPage, RefusedAddressesWarnAndHeadlessRunsOnlyLog) {
  LogCapture log;
  EXPECT_FALSE(eng::openWebPage("file:///etc/passwd"));
  EXPECT_FALSE(eng::openWebPage("javascript:alert(document.cookie)"));
  // One warning for each refused address.
  EXPECT_EQ(log.count(eng::LogLevel::Warning), 2);

  eng::EngineOptions options;
  options.headless = true;
  // openWebPage() is not handed the engine, yet it behaves as headless once this one exists, so
  // the engine must be built before the call.
  eng::Engine engine(options);
  EXPECT_TRUE(eng::openWebPage("https://example.com/grubbles/privacy"));
  EXPECT_EQ(log.count(eng::LogLevel::Warning), 2);
  // The capture was already running when the engine was built, so this also requires that its
  // construction logs no line at Info level.
  EXPECT_EQ(log.count(eng::LogLevel::Info), 1);
}

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's directory.
    dir = std::filesystem::temp_directory_path() / ("grubbles_services_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path write(const std::string& json) {
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the path is returned. A second call overwrites the first file.
    std::ofstream(dir / "services.json") << json;
    return dir / "services.json";
  }
  std::filesystem::path dir;
};

TEST_F(SettingsFileTest, TheGamesFileLoadsWithTestIdentifiers) {
  LogCapture log;
  auto s = eng::ServicesSettings::load(std::filesystem::path(GRUBBLES_ASSETS) / "services.json");
  // A missing file would only warn and give defaults, so an empty log shows that the file was
  // really found.
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(s.testDeviceId.size(), 32u);
  EXPECT_EQ(s.privacyPolicyUrl, "https://example.com/grubbles/privacy");
  EXPECT_FALSE(s.simulateAds) << "the shipped file shows no simulated adverts";
}

TEST_F(SettingsFileTest, MissingFileGivesDefaultsWithOneWarning) {
  LogCapture log;
  auto s = eng::ServicesSettings::load(dir / "absent.json");
  // A missing file is no error: defaults are used. A file that exists but holds bad values throws
  // instead, as the next test shows.
  EXPECT_EQ(log.count(eng::LogLevel::Warning), 1);
  EXPECT_EQ(s.privacyPolicyUrl, eng::ServicesSettings{}.privacyPolicyUrl);
}

TEST_F(SettingsFileTest, ValuesAreReadAndBadOnesNamed) {
  auto s = eng::ServicesSettings::load(write(R"({"simulateAds": true, "simulatedAdLoadFrames": 5, "appId": "x"})"));
  EXPECT_TRUE(s.simulateAds);
  EXPECT_EQ(s.simulatedAdLoadFrames, 5);
  EXPECT_EQ(s.appId, "x");
  EXPECT_EQ(s.midRoundAdUnit, eng::ServicesSettings{}.midRoundAdUnit) << "unset keys keep their defaults";

  struct Case {
    const char* json;
    const char* expected;
  };
  // Each text breaks one rule, and the second column is what the error must mention. Zero load
  // frames is refused, an unknown key is an error and not skipped, and [1] is valid JSON but not
  // an object.
  const Case cases[] = {
      {R"({"privacyPolicyUrl": "file:///etc/passwd"})", "privacyPolicyUrl"},
      {R"({"testDeviceId": "1234"})", "testDeviceId"},
      {R"({"simulateAds": "yes"})", "simulateAds"},
      {R"({"simulatedAdLoadFrames": 0})", "simulatedAdLoadFrames"},
      {R"({"adUnit": "x"})", "unknown setting \"adUnit\""},
      {R"([1])", "not a valid JSON object"},
  };
  for (const Case& c : cases) {
    try {
      eng::ServicesSettings::load(write(c.json));
      // Reached only when load() accepts the text. An exception of another type is not caught here
      // and fails the test as well.
      ADD_FAILURE() << "loaded " << c.json;
    } catch (const eng::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("services.json"), std::string::npos);
    }
  }
}

}  // namespace
