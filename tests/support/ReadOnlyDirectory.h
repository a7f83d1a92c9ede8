#pragma once

#include <QDir>
#include <QFile>
#include <QString>

namespace korvalin::test {

// A directory in which no file can be created. Made by taking away the write
// permission of a new directory at `path`; where that does not stop a write
// (root on Unix; Windows, where a folder's read-only attribute does not) the
// directory named by KORVALIN_READ_ONLY_DIR is used when that is set
// (scripts/windows-test provides one). Path() is empty when there is none.
class ReadOnlyDirectory {
public:
  explicit ReadOnlyDirectory(const QString& path) : made_(path) {
    if (!QDir().mkdir(made_)) return;
    QFile::setPermissions(made_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                     QFile::ReadOther | QFile::ExeOther);
    if (RefusesNewFiles(made_)) {
      path_ = made_;
      return;
    }
    const QString given = qEnvironmentVariable("KORVALIN_READ_ONLY_DIR");
    if (!given.isEmpty() && RefusesNewFiles(given)) path_ = given;
  }
  ~ReadOnlyDirectory() {
    QFile::setPermissions(made_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  ReadOnlyDirectory(const ReadOnlyDirectory&) = delete;
  ReadOnlyDirectory& operator=(const ReadOnlyDirectory&) = delete;

  const QString& Path() const { return path_; }

private:
  static bool RefusesNewFiles(const QString& directory) {
    QFile probe(QDir(directory).filePath(QStringLiteral("probe")));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return true;
    probe.close();
    probe.remove();
    return false;
  }

  QString made_;
  QString path_;
};

}  // namespace korvalin::test
