// Reading a parsed level source with positions: every value is fetched with
// its expected type and range, and every failure becomes
// "file:line:column: what is wrong" at the node that is wrong (or at the table
// that lacks a required key). Keys a table does not know are refused, so a
// misspelt key is reported instead of silently taking its default.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <toml++/toml.h>

namespace skel::levelsrc {

class SourceReader {
 public:
  explicit SourceReader(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  const std::string& error() const { return error_; }

  // The source text, kept to place errors inside multi-line strings.
  void SetText(std::string_view text);
  std::string_view Line(uint32_t line) const;  // 1-based; empty past the end

  // Records the first error at a place and returns false.
  bool Fail(const toml::source_region& where, const std::string& what);
  bool Fail(const toml::node& node, const std::string& what) { return Fail(node.source(), what); }
  bool FailAt(uint32_t line, uint32_t column, const std::string& what);
  bool FailFile(const std::string& what);  // about the whole file: "file: what"


  // Refuses any key of the table not in `known`.
  bool KnownKeys(const toml::table& table, std::initializer_list<std::string_view> known);

  // Optional values keep `out` when the key is absent; required ones fail.
  bool Int(const toml::table& table, std::string_view key, int64_t low, int64_t high, int64_t& out,
           bool required = false);
  bool Bool(const toml::table& table, std::string_view key, bool& out);
  bool String(const toml::table& table, std::string_view key, std::string& out, bool required = false);
  const toml::table* Table(const toml::table& table, std::string_view key);
  const toml::array* Array(const toml::table& table, std::string_view key);

  // An integer element of an array, checked as Int does; `what` names it.
  bool Element(const toml::node& node, std::string_view what, int64_t low, int64_t high, int64_t& out);

  // Where a table's key starts (for "missing key" and duplicate messages).
  toml::source_region KeyPlace(const toml::table& table, std::string_view key) const;

 private:
  std::string path_;
  std::string error_;
  std::vector<std::string> lines_;
};

}  // namespace skel::levelsrc
