#include "platform/host/arrays.h"

#include <stdexcept>

namespace host {

CommandLine::CommandLine(const std::vector<Word>& words) {
  for (const Word& word : words) {
    arguments.push_back(arrays.emplace_back(make_array(word)).get());
  }
}

OwnedArray make_array(const Word& word) {
  const auto* const text = std::get_if<std::string>(&word);
  return OwnedArray{text != nullptr ? mxCreateString(text->c_str())
                                    : mxCreateDoubleScalar(std::get<double>(word))};
}

OwnedArray make_empty() { return OwnedArray{mxCreateDoubleMatrix_730(0, 0, mxComplexity::real)}; }

OwnedArray make_struct() { return OwnedArray{mxCreateStructMatrix_730(1, 1, 0, nullptr)}; }

void set_field(mxArray* record, const std::string& name, OwnedArray value, std::size_t index) {
  if (!mxAddField(record, name.c_str())) {
    throw std::runtime_error("Cannot add the field '" + name + "'.");
  }
  mxSetField_730(record, index, name.c_str(), value.release());
}

const mxArray* field_of(const mxArray* record, const std::string& name, std::size_t index) {
  const mxArray* const value = mxGetField(record, index, name.c_str());
  if (value == nullptr) {
    throw std::runtime_error("The field '" + name + "' is missing.");
  }
  return value;
}

std::string text_of(const mxArray* array) {
  std::string text(mxGetNumberOfElements(array), '\0');
  if (mxGetString_730(array, text.data(), text.size() + 1) != 0) {
    throw std::runtime_error("A text was expected.");
  }
  return text;
}

OwnedArray copy_of(const mxArray* array) {
  if (array == nullptr) {
    throw std::runtime_error("A value is missing.");
  }
  return OwnedArray{mxDuplicateArray(array)};
}

std::vector<double> numbers_of(const mxArray* array) {
  std::vector<double> numbers(mxGetNumberOfElements(array));
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    numbers[i] = mxGetElement(array, i);
  }
  return numbers;
}

}  // namespace host
