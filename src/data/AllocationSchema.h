#pragma once

#include <array>
#include <string>
#include <string_view>

namespace korvalin::schema {

// The one place that names the allocation table and its columns: the build
// tool writes the table with these names, the program reads it with them.
inline constexpr std::string_view kTable = "PlakaHarfGrubu";
inline constexpr std::string_view kKeyColumn = "Plaka";
// Offices by length of the plate number: 2, 3, 4 and 5 digits.
inline constexpr std::array<std::string_view, 4> kOfficeColumns = {"2Rakam", "3Rakam", "4Rakam", "5Rakam"};
inline constexpr int kKeyWidth = 20;
inline constexpr int kOfficeWidth = 50;

// "Plaka", "2Rakam", ... quoted as SQL names and joined with `separator`.
inline std::string ColumnList(std::string_view separator) {
  std::string list;
  auto add = [&](std::string_view name) {
    if (!list.empty()) list.append(separator);
    list.append("\"").append(name).append("\"");
  };
  add(kKeyColumn);
  for (std::string_view office : kOfficeColumns) add(office);
  return list;
}

inline std::string CreateTableSql() {
  std::string sql = "CREATE TABLE " + std::string(kTable) + " (\"" + std::string(kKeyColumn) + "\" VARCHAR(" +
                    std::to_string(kKeyWidth) + ") NOT NULL";
  for (std::string_view office : kOfficeColumns)
    sql.append(", \"").append(office).append("\" VARCHAR(").append(std::to_string(kOfficeWidth)).append(")");
  return sql + ")";
}

inline std::string InsertRowSql() {
  return "INSERT INTO " + std::string(kTable) + " (" + ColumnList(", ") + ") VALUES (?,?,?,?,?)";
}

// Every row in ascending order of the key; equal keys keep their stored order.
inline std::string SelectRowsSql() {
  return "SELECT " + ColumnList(", ") + " FROM " + std::string(kTable) + " ORDER BY \"" + std::string(kKeyColumn) +
         "\", rowid";
}

// The header line of the allocation data file: the names joined by commas.
inline std::string CsvHeader() {
  std::string header(kKeyColumn);
  for (std::string_view office : kOfficeColumns) header.append(",").append(office);
  return header;
}

}  // namespace korvalin::schema
