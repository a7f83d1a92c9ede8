// GoogleTest entry point shared by every test executable. Qt objects need an
// application instance, which must exist before the first test runs. Listing the
// tests (test discovery at build time) needs none, so no platform plugin is
// loaded then.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#ifdef KORVALIN_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char** argv) {
  bool listing = false;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0) listing = true;
  testing::InitGoogleTest(&argc, argv);
  std::unique_ptr<TestApplication> app;
  if (!listing) app = std::make_unique<TestApplication>(argc, argv);
  return RUN_ALL_TESTS();
}
