/*
 * Creates, copies, reads, changes and destroys arrays, and counts the ones that exist. New arrays
 * and copies come from allocate, and the public makers pass them through mex::hand_out, which puts
 * them on the running call's list of temporaries. Storing an array in a cell or field takes it off
 * that list, because the container owns it from then on. mxDestroyArray also takes its array off
 * the list before deleting it. The live count and the failure countdown are shared by arrays and
 * by the texts of mxArrayToString.
 */
#include "platform/mex/array.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/mex/host_api.h"

namespace {

constexpr const char* out_of_memory = "Out of memory.";

std::size_t live_count = 0;
// Zero means that no failure is pending.
std::size_t allocations_until_failure = 0;

bool allocation_fails() {
  // The test for zero comes first, since decrementing an unsigned zero would wrap. With a count of
  // 2 the first call leaves 1 and succeeds, the second reaches 0 and fails, and later calls
  // succeed again.
  return allocations_until_failure != 0 && --allocations_until_failure == 0;
}

struct ClassTraits {
  const char* name;
  std::size_t element_size;
};

// An element size of 0 says that the elements are not bytes in `data`; mxHoldsData and allocate
// both rely on that. An object gets the name "struct" here, so mxGetClassName must look at the
// object's own class first.
constexpr ClassTraits traits_of(mxClassID class_id) {
  switch (class_id) {
    case mxClassID::float64:
      return {"double", sizeof(double)};
    case mxClassID::float32:
      return {"single", sizeof(float)};
    case mxClassID::uint8:
      return {"uint8", sizeof(std::uint8_t)};
    case mxClassID::uint32:
      return {"uint32", sizeof(std::uint32_t)};
    case mxClassID::logical:
      return {"logical", 1};
    case mxClassID::character:
      return {"char", 1};
    case mxClassID::cell:
      return {"cell", 0};
    case mxClassID::structure:
    case mxClassID::object:
      break;
  }
  return {"struct", 0};
}

std::size_t element_count(const mxArray& array) { return array.rows * array.columns; }

// Raises an error instead of returning null. Number and text storage starts zeroed and cell
// elements start null, but a struct gets no fields here: its maker or clone adds them.
OwnedArray allocate(mxClassID class_id, std::size_t rows, std::size_t columns) {
  constexpr std::size_t most_elements = std::numeric_limits<std::ptrdiff_t>::max() / sizeof(double);
  // Dividing avoids the overflow that rows * columns could have, and zero columns must skip the
  // division. The limit assumes elements as wide as a double, the widest in the table, so the byte
  // size fits too. With two columns, for example, up to most_elements / 2 rows pass.
  if (allocation_fails() || (columns != 0 && rows > most_elements / columns)) {
    mexErrMsgTxt(out_of_memory);
  }
  OwnedArray array{new mxArray};
  ++live_count;
  array->class_id = class_id;
  array->rows = rows;
  array->columns = columns;
  array->data.resize(element_count(*array) * traits_of(class_id).element_size);
  if (class_id == mxClassID::cell) {
    array->cells.resize(element_count(*array));
  }
  return array;
}

// Declared early because clone and clone_each call each other for nested arrays.
OwnedArray clone(const mxArray& original);

std::vector<OwnedArray> clone_each(const std::vector<OwnedArray>& originals) {
  std::vector<OwnedArray> copies;
  copies.reserve(originals.size());
  for (const OwnedArray& original : originals) {
    // An unset element stays null in the copy.
    copies.push_back(original ? clone(*original) : nullptr);
  }
  return copies;
}

// Makes a deep copy in which each nested array is an allocation of its own, so one clone can move
// the failure countdown by several steps. The list pointers are not copied: the copy is in no
// call's list until it is handed out.
OwnedArray clone(const mxArray& original) {
  OwnedArray copy = allocate(original.class_id, original.rows, original.columns);
  copy->complex = original.complex;
  copy->sparse = original.sparse;
  copy->object_class = original.object_class;
  copy->data = original.data;
  copy->cells = clone_each(original.cells);
  for (const mxArray::Field& field : original.fields) {
    copy->fields.push_back({field.name, clone_each(field.values)});
  }
  return copy;
}

// Copies the bytes into a real Element because reading them through a cast pointer would break the
// aliasing rules. The index counts elements, so index 2 of a double array starts at byte 16. The
// caller must have checked the range.
template <typename Element>
double read_element(const mxArray& array, std::size_t index) {
  Element element{};
  std::memcpy(&element, &array.data[index * sizeof element], sizeof element);
  return static_cast<double>(element);
}

// Gives the field one null value for each element of the array. It does not look for an existing
// field of the same name; mxAddField does that beforehand.
void append_field(mxArray& record, const char* name) {
  record.fields.push_back({name, std::vector<OwnedArray>(element_count(record))});
}

/// Null when the array has no such field; as const as the array is.
auto* values_of_field(auto& record, const char* name) {
  const auto field = std::ranges::find(record.fields, name, &mxArray::Field::name);
  return field == record.fields.end() ? nullptr : &field->values;
}

// The array keeps ownership of what is returned. Null can mean a missing field, an index past the
// end or an element that was never set.
const mxArray* lend(const std::vector<OwnedArray>* elements, std::size_t index) {
  return elements != nullptr && index < elements->size() ? (*elements)[index].get() : nullptr;
}

void store(std::vector<OwnedArray>* elements, std::size_t index, OwnedArray value) {
  // Checked before anything changes, so a bad index leaves both the element and the list of
  // temporaries as they were.
  if (elements == nullptr || index >= elements->size()) {
    mexErrMsgTxt("The array has no such element.");
  }
  // A null value is allowed and clears the element. Any other value must leave the list of
  // temporaries, or the end of the call would destroy an array that the container still owns.
  if (value) {
    mex::detach(*value);
  }
  (*elements)[index] = std::move(value);
}

}  // namespace

mxArray* mxCreateDataMatrix(std::size_t rows, std::size_t columns, mxClassID class_id,
                            mxComplexity complexity) {
  OwnedArray array = allocate(class_id, rows, columns);
  array->complex = complexity == mxComplexity::complex;
  return mex::hand_out(std::move(array));
}

mxArray* mxCreateDoubleMatrix_730(std::size_t rows, std::size_t columns, mxComplexity complexity) {
  return mxCreateDataMatrix(rows, columns, mxClassID::float64, complexity);
}

mxArray* mxCreateDoubleScalar(double value) {
  mxArray* const array = mxCreateDoubleMatrix_730(1, 1, mxComplexity::real);
  *mxGetPr(array) = value;
  return array;
}

// Stores one byte per character and no terminator: "abc" becomes a 1x3 array and an empty text a
// 1x0 array.
mxArray* mxCreateString(const char* text) {
  const auto bytes = std::as_bytes(std::span{text, std::strlen(text)});
  OwnedArray array = allocate(mxClassID::character, 1, bytes.size());
  std::ranges::copy(bytes, array->data.begin());
  return mex::hand_out(std::move(array));
}

mxArray* mxCreateCellMatrix_700(std::size_t rows, std::size_t columns) {
  return mex::hand_out(allocate(mxClassID::cell, rows, columns));
}

// A count of 0 with a null list of names is valid and gives a struct without fields, to which
// mxAddField can add some later.
mxArray* mxCreateStructMatrix_730(std::size_t rows, std::size_t columns, std::size_t field_count,
                                  const char* const* field_names) {
  OwnedArray record = allocate(mxClassID::structure, rows, columns);
  for (const char* name : std::span{field_names, field_count}) {
    append_field(*record, name);
  }
  return mex::hand_out(std::move(record));
}

// The argument must not be null. The copy is handed out as a new array, whoever owns the original.
mxArray* mxDuplicateArray(const mxArray* array) { return mex::hand_out(clone(*array)); }

void mxDestroyArray(mxArray* array) noexcept {
  if (array != nullptr) {
    // Must come before the delete, or the list would keep a pointer to freed memory. The
    // destructor of Call also depends on it: its loop ends because each destroyed array moves the
    // head of the list on.
    mex::detach(*array);
    delete array;
    --live_count;
  }
}

mxClassID mxGetClassID(const mxArray* array) noexcept { return array->class_id; }

const char* mxGetClassName(const mxArray* array) noexcept {
  return array->class_id == mxClassID::object ? array->object_class.c_str()
                                              : traits_of(array->class_id).name;
}

bool mxIsChar(const mxArray* array) noexcept { return array->class_id == mxClassID::character; }

// Depends on the class alone, so an empty double array still counts as holding data.
bool mxHoldsData(const mxArray* array) noexcept {
  return traits_of(array->class_id).element_size != 0;
}

bool mxIsComplex(const mxArray* array) noexcept { return array->complex; }

bool mxIsSparse(const mxArray* array) noexcept { return array->sparse; }

std::size_t mxGetM(const mxArray* array) noexcept { return array->rows; }

std::size_t mxGetN(const mxArray* array) noexcept { return array->columns; }

std::size_t mxGetNumberOfElements(const mxArray* array) noexcept { return element_count(*array); }

// Counts bytes, not elements: a 1x3 double array gives 24.
std::size_t mxGetDataSize(const mxArray* array) noexcept { return array->data.size(); }

void* mxGetData(mxArray* array) noexcept { return array->data.data(); }

double* mxGetPr(mxArray* array) {
  if (array->class_id != mxClassID::float64) {
    mexErrMsgTxt("The array does not hold doubles.");
  }
  return static_cast<double*>(mxGetData(array));
}

double mxGetElement(const mxArray* array, std::size_t index) noexcept {
  // Cells and structs have no bytes in `data`, so they give NaN just as an index past the end
  // does.
  if (array->data.empty() || index >= element_count(*array)) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  switch (array->class_id) {
    case mxClassID::float64:
      return read_element<double>(*array, index);
    case mxClassID::float32:
      return read_element<float>(*array, index);
    case mxClassID::uint32:
      return read_element<std::uint32_t>(*array, index);
    // The classes that get here with data store one byte per element, so they read as 0 to 255.
    default:
      return read_element<std::uint8_t>(*array, index);
  }
}

// Other classes and empty arrays take the longer way through mxGetElement, which gives NaN where
// there is nothing to read.
double mxGetScalar(const mxArray* array) noexcept {
  // Every step reads its method code here.
  if (array->class_id == mxClassID::float64 && !array->data.empty()) [[likely]] {
    return read_element<double>(*array, 0);
  }
  return mxGetElement(array, 0);
}

// Gives 0 only when the whole text fits with its terminator. For "abc" a size of 4 succeeds, while
// a size of 3 stores "ab" and gives 1. An array that is no text stores an empty text and gives 1.
int mxGetString_730(const mxArray* array, char* buffer, std::size_t size) noexcept {
  // There is no room even for the terminator, and size - 1 would wrap.
  if (size == 0) {
    return 1;
  }
  const std::size_t length = mxIsChar(array) ? std::min(array->data.size(), size - 1) : 0;
  std::copy_n(reinterpret_cast<const char*>(array->data.data()), length, buffer);
  buffer[length] = '\0';
  return mxIsChar(array) && length == array->data.size() ? 0 : 1;
}

int mxGetString_700(const mxArray* array, char* buffer, std::int32_t size) noexcept {
  // A negative size becomes 0, which leaves the buffer untouched; cast directly, it would turn
  // into a huge one.
  return mxGetString_730(array, buffer, static_cast<std::size_t>(std::max(size, 0)));
}

// The caller owns the text and must give it back through mxFree. An array that is no text gives
// null and allocates nothing.
char* mxArrayToString(const mxArray* array) {
  if (!mxIsChar(array)) {
    return nullptr;
  }
  if (allocation_fails()) {
    mexErrMsgTxt(out_of_memory);
  }
  const std::size_t size = array->data.size() + 1;
  char* const text = new char[size];
  ++live_count;
  mxGetString_730(array, text, size);
  return text;
}

void mxFree(void* text) noexcept {
  if (text != nullptr) {
    // Matches the new[] in mxArrayToString, so only its texts may come here; arrays go to
    // mxDestroyArray.
    delete[] static_cast<char*>(text);
    --live_count;
  }
}

const mxArray* mxGetCell_700(const mxArray* cell, std::size_t index) noexcept {
  return lend(&cell->cells, index);
}

void mxSetCell_700(mxArray* cell, std::size_t index, mxArray* value) {
  store(&cell->cells, index, OwnedArray{value});
}

std::size_t mxGetNumberOfFields(const mxArray* record) noexcept { return record->fields.size(); }

// Throws when there is no field of that number. The name lies inside the record, so adding a field
// to the same record can invalidate the pointer.
const char* mxGetFieldNameByNumber(const mxArray* record, std::size_t field) {
  return record->fields.at(field).name.c_str();
}

bool mxAddField(mxArray* record, const char* name) {
  // An existing field is a success whatever the class, keeps its values and does not move the
  // failure countdown.
  if (values_of_field(*record, name) != nullptr) {
    return true;
  }
  if (record->class_id != mxClassID::structure || allocation_fails()) {
    return false;
  }
  append_field(*record, name);
  return true;
}

const mxArray* mxGetField(const mxArray* record, std::size_t index, const char* name) noexcept {
  return lend(values_of_field(*record, name), index);
}

// The field must have been added before; an unknown name raises an error, as a bad index does.
void mxSetField_730(mxArray* record, std::size_t index, const char* name, mxArray* value) {
  store(values_of_field(*record, name), index, OwnedArray{value});
}

namespace mex {

void mark_sparse(mxArray* array) { array->sparse = true; }

// The fields stay readable and settable, but mxAddField refuses new ones from here on.
void mark_object(mxArray* record, const char* class_name) {
  record->class_id = mxClassID::object;
  record->object_class = class_name;
}

std::size_t live_allocations() { return live_count; }

std::size_t fail_allocation(std::size_t nth) {
  return std::exchange(allocations_until_failure, nth);
}

}  // namespace mex
