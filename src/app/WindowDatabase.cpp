/*
 * Builds the allocation table at the first request and answers later ones from the same object.
 */
#include "app/WindowDatabase.h"

#include "data/DatabaseResource.h"

namespace korvalin {

WindowDatabase::WindowDatabase(const QString& applicationDirectory, File file)
    : file_(file == File::Kept ? std::optional<DatabaseFile>(std::in_place, applicationDirectory) : std::nullopt) {}

Result<const AllocationTable*> WindowDatabase::Table() {
  // The table gets a pointer into file_, or null when no file is kept.
  if (!table_) table_.emplace(LoadDatabaseResource(), file_ ? &*file_ : nullptr);
  return table_->Table();
}

Result<void> WindowDatabase::RemoveFile() const {
  if (!file_) return {};
  return file_->DeleteFile();
}

}  // namespace korvalin
