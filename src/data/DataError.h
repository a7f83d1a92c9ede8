#pragma once

namespace korvalin {

// How reading or writing the allocation data failed.
enum class DataError {
  MissingImage,  // the embedded database is absent
  OpenFailed,        // the database could not be opened or queried
  Damaged,           // the database is cut short or holds rows of the wrong shape
  WriteFailed,       // the database file could not be written
  RemoveFailed,      // a file at the database file's name could not be removed
  Malformed,         // the allocation data file (CSV) is malformed
};

}  // namespace korvalin
