// Typed, positioned access to the values of a level source.
#include "levelsrc/source_reader.h"

namespace skel::levelsrc {

namespace {

// Builds the inclusive range phrase used in Element's message, e.g. Range(0, 31) gives "between 0
// and 31".
std::string Range(int64_t low, int64_t high) {
  return "between " + std::to_string(low) + " and " + std::to_string(high);
}

}  // namespace

// Splits on '\n' only, so a '\r' before a newline stays at the end of its line. The condition
// `start <= text.size()` lets a final empty line be stored when the text ends with '\n': "a\n"
// gives the lines "a" and "". Empty text gives one empty line. Lines are copied into strings, so
// `text` need not outlive the call.
void SourceReader::SetText(std::string_view text) {
  lines_.clear();
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find('\n', start);
    // With no newline left, npos takes the rest of the text; otherwise the length end - start
    // leaves the newline out.
    lines_.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

std::string_view SourceReader::Line(uint32_t line) const {
  return line >= 1 && line <= lines_.size() ? std::string_view(lines_[line - 1]) : std::string_view();
}

bool SourceReader::FailAt(uint32_t line, uint32_t column, const std::string& what) {
  // Only the first failure is kept: later calls still return false but leave the message as it
  // was, so the report names the earliest problem recorded.
  if (error_.empty()) error_ = path_ + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what;
  return false;
}

bool SourceReader::FailFile(const std::string& what) {
  if (error_.empty()) error_ = path_ + ": " + what;
  return false;
}

// Only the start of the region is used; its end is ignored.
bool SourceReader::Fail(const toml::source_region& where, const std::string& what) {
  return FailAt(where.begin.line, where.begin.column, what);
}

// The first key, in table order, that matches no known name fails at the key's own position rather
// than at its value. An empty table always passes.
bool SourceReader::KnownKeys(const toml::table& table, std::initializer_list<std::string_view> known) {
  for (const auto& [key, value] : table) {
    bool found = false;
    for (std::string_view k : known) found = found || key.str() == k;
    if (!found) return Fail(key.source(), "unknown key '" + std::string(key.str()) + "'");
  }
  return true;
}

// Falls back to the table's own region when the key is absent.
toml::source_region SourceReader::KeyPlace(const toml::table& table, std::string_view key) const {
  for (const auto& [k, value] : table) {
    if (k.str() == key) return k.source();
  }
  return table.source();
}

bool SourceReader::Element(const toml::node& node, std::string_view what, int64_t low, int64_t high,
                           int64_t& out) {
  // Only toml integers pass, so a float such as 1.0 is refused.
  const auto* value = node.as_integer();
  if (value == nullptr) return Fail(node, std::string(what) + " must be an integer");
  // Both bounds are inclusive; for example, `mask = 32` against 0..31 reports "'mask' must be
  // between 0 and 31, not 32".
  if (value->get() < low || value->get() > high) {
    return Fail(node, std::string(what) + " must be " + Range(low, high) + ", not " + std::to_string(value->get()));
  }
  // `out` is left untouched on every failure.
  out = value->get();
  return true;
}

bool SourceReader::Int(const toml::table& table, std::string_view key, int64_t low, int64_t high, int64_t& out,
                       bool required) {
  const toml::node* node = table.get(key);
  // An absent optional key returns true without writing `out`, so the caller's initial value is
  // the default. A missing required key is reported at the table.
  if (node == nullptr) return !required || Fail(table, "missing key '" + std::string(key) + "'");
  return Element(*node, "'" + std::string(key) + "'", low, high, out);
}

bool SourceReader::Bool(const toml::table& table, std::string_view key, bool& out) {
  const toml::node* node = table.get(key);
  // Bool has no required form; an absent key always succeeds.
  if (node == nullptr) return true;
  const auto* value = node->as_boolean();
  if (value == nullptr) return Fail(*node, "'" + std::string(key) + "' must be true or false");
  out = value->get();
  return true;
}

bool SourceReader::String(const toml::table& table, std::string_view key, std::string& out, bool required) {
  const toml::node* node = table.get(key);
  if (node == nullptr) return !required || Fail(table, "missing key '" + std::string(key) + "'");
  const auto* value = node->as_string();
  if (value == nullptr) return Fail(*node, "'" + std::string(key) + "' must be a string");
  out = value->get();
  return true;
}

const toml::table* SourceReader::Table(const toml::table& table, std::string_view key) {
  const toml::node* node = table.get(key);
  if (node == nullptr) return nullptr;
  // Both an absent key and a wrong type return null, but only the wrong type records an error.
  // Callers must check reader.error() to tell the two apart, as ReadTriggers does.
  if (node->as_table() == nullptr) Fail(*node, "'" + std::string(key) + "' must be a table");
  return node->as_table();
}

const toml::array* SourceReader::Array(const toml::table& table, std::string_view key) {
  const toml::node* node = table.get(key);
  if (node == nullptr) return nullptr;
  // Same contract as Table: null for both cases, with an error recorded only for a wrong type.
  if (node->as_array() == nullptr) Fail(*node, "'" + std::string(key) + "' must be an array");
  return node->as_array();
}

}  // namespace skel::levelsrc
