#pragma once

#include "common/Result.h"
#include "data/DatabaseFile.h"
#include "data/EmbeddedTable.h"

#include <QString>

#include <optional>

namespace korvalin {

// The allocation table as the main window reaches it, read from the embedded
// database. A copy that keeps the database file writes it into the
// application directory at the first lookup and removes it on close; one
// that does not (an installed copy) answers from memory and writes nothing.
// Nothing is read before the first lookup asks for the table: the embedded
// database is not even unpacked while the window opens.
class WindowDatabase final : public TableProvider {
public:
  enum class File { Kept, None };

  WindowDatabase(const QString& applicationDirectory, File file);

  TableProvider& Tables() { return *this; }
  Result<const AllocationTable*> Table() override;
  // The close command's step; nothing to do without a file.
  Result<void> RemoveFile() const;

private:
  std::optional<DatabaseFile> file_;
  std::optional<EmbeddedTable> table_;
};

}  // namespace korvalin
