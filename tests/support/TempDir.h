#pragma once

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvalin::test {

// A fresh temporary directory for one test, removed afterwards.
class TempDirTest : public testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Dir() const { return dir_.path(); }
  QString PathOf(const QString& name) const { return QDir(dir_.path()).filePath(name); }

private:
  QTemporaryDir dir_;
};

}  // namespace korvalin::test
