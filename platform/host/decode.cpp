#include "platform/host/decode.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host/arrays.h"

namespace host {
namespace {

class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) {}

  bool accept(std::string_view token) {
    const bool found = rest_.starts_with(token);
    rest_.remove_prefix(found ? token.size() : 0);
    return found;
  }

  void expect(std::string_view token) { require(accept(token)); }
  void expect_end() const { require(rest_.empty()); }

  template <typename Number>
  Number number() {
    Number value{};
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    require(error == std::errc{});
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
    return value;
  }

  std::string quoted(std::string_view quote) {
    expect(quote);
    std::string text{rest_.substr(0, rest_.find(quote))};
    rest_.remove_prefix(text.size());
    expect(quote);
    return text;
  }

  /// Reads `{item,item,...}` of exactly `count` items.
  void list(std::size_t count, auto read_item) {
    expect("{");
    for (std::size_t index = 0; index < count; ++index) {
      expect(index == 0 ? "" : ",");
      read_item(index);
    }
    expect("}");
  }

 private:
  void require(bool holds) const {
    if (!holds) {
      throw std::runtime_error("Cannot decode the struct array at '" + std::string{rest_} + "'.");
    }
  }

  std::string_view rest_;
};

OwnedArray read_value(Reader& reader) {
  if (reader.accept("M[")) {
    OwnedArray number = make_array(reader.number<double>());
    reader.expect("]");
    return number;
  }
  return reader.accept("T") ? make_array(reader.quoted("\"")) : make_empty();
}

}  // namespace

OwnedArray decode_struct_array(std::string_view text) {
  Reader reader{text};
  reader.expect("100 S");
  const auto rows = reader.number<std::uint8_t>();
  reader.expect("x");
  const auto columns = reader.number<std::uint8_t>();

  std::vector<std::string> fields;
  do {
    fields.push_back(reader.quoted("'"));
  } while (reader.accept(","));

  OwnedArray record{mxCreateStructMatrix_730(rows, columns, 0, nullptr)};
  reader.list(mxGetNumberOfElements(record.get()), [&](std::size_t element) {
    reader.list(fields.size(), [&](std::size_t field) {
      set_field(record.get(), fields[field], read_value(reader), element);
    });
  });
  reader.expect_end();
  return record;
}

}  // namespace host
