#include "app/WindowDatabase.h"

#include "data/DatabaseResource.h"

namespace korvalin {

WindowDatabase::WindowDatabase(const QString& applicationDirectory, File file)
    : file_(file == File::Kept ? std::optional<DatabaseFile>(std::in_place, applicationDirectory) : std::nullopt),
      table_(LoadDatabaseResource(), file_ ? &*file_ : nullptr) {}

Result<void> WindowDatabase::RemoveFile() const {
  if (!file_) return {};
  return file_->DeleteFile();
}

}  // namespace korvalin
