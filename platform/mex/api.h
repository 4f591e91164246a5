// What a plug-in may import from the layer's shared library: arrays, calls to the host, arithmetic.
//
// An array made while a plug-in runs is a temporary: unless it is destroyed, stored in a container,
// made persistent or returned, it is freed when the call ends. A function that cannot do its work
// ends the call with an error, as `mexErrMsgTxt` does; no creation returns null.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/mex/export.h"

struct mxArray;

enum class mxClassID : std::int32_t {
  float64,
  float32,
  uint8,
  uint32,
  logical,
  character,
  cell,
  structure,
  object,
};

enum class mxComplexity : std::int32_t { real, complex };

extern "C" {

// Making and freeing. New data is zero; the elements of a new container are unset (null).

/// For the classes that hold data rather than other arrays.
MEX_API mxArray* mxCreateDataMatrix(std::size_t rows, std::size_t columns, mxClassID class_id,
                                    mxComplexity complexity);
MEX_API mxArray* mxCreateDoubleMatrix_730(std::size_t rows, std::size_t columns,
                                          mxComplexity complexity);
MEX_API mxArray* mxCreateDoubleScalar(double value);
MEX_API mxArray* mxCreateString(const char* text);
MEX_API mxArray* mxCreateCellMatrix_700(std::size_t rows, std::size_t columns);
MEX_API mxArray* mxCreateStructMatrix_730(std::size_t rows, std::size_t columns,
                                          std::size_t field_count, const char* const* field_names);
/// A deep copy, which is a temporary whatever the original is.
MEX_API mxArray* mxDuplicateArray(const mxArray* array);
/// Frees the array and all that it holds. Null is nothing to do.
MEX_API void mxDestroyArray(mxArray* array) noexcept;

// Class and shape.

MEX_API mxClassID mxGetClassID(const mxArray* array) noexcept;
MEX_API const char* mxGetClassName(const mxArray* array) noexcept;
MEX_API bool mxIsChar(const mxArray* array) noexcept;
/// True for numbers, logicals and characters; false for cells, structs and objects.
MEX_API bool mxHoldsData(const mxArray* array) noexcept;
MEX_API bool mxIsComplex(const mxArray* array) noexcept;
MEX_API bool mxIsSparse(const mxArray* array) noexcept;
MEX_API std::size_t mxGetM(const mxArray* array) noexcept;
MEX_API std::size_t mxGetN(const mxArray* array) noexcept;
MEX_API std::size_t mxGetNumberOfElements(const mxArray* array) noexcept;

// Data, in column order. A character is one byte.

MEX_API std::size_t mxGetDataSize(const mxArray* array) noexcept;
MEX_API void* mxGetData(mxArray* array) noexcept;
MEX_API double* mxGetPr(mxArray* array);
/// NaN when there is no such element to read: past the end, or in a container.
MEX_API double mxGetElement(const mxArray* array, std::size_t index) noexcept;
/// The first element, as `mxGetElement` gives it.
MEX_API double mxGetScalar(const mxArray* array) noexcept;
/// Copies at most `size - 1` characters and a NUL. Returns 0 when the array is a text that fits.
MEX_API int mxGetString_730(const mxArray* array, char* buffer, std::size_t size) noexcept;
MEX_API int mxGetString_700(const mxArray* array, char* buffer, std::int32_t size) noexcept;
/// A copy of the text for the caller to `mxFree`; null when the array is no text.
MEX_API char* mxArrayToString(const mxArray* array);
MEX_API void mxFree(void* text) noexcept;

// Containers. A getter lends the element, and gives null when the array does not hold it. A setter
// takes the value over, also when it fails, and frees the one that it replaces.

MEX_API const mxArray* mxGetCell_700(const mxArray* cell, std::size_t index) noexcept;
MEX_API void mxSetCell_700(mxArray* cell, std::size_t index, mxArray* value);
MEX_API std::size_t mxGetNumberOfFields(const mxArray* record) noexcept;
MEX_API const char* mxGetFieldNameByNumber(const mxArray* record, std::size_t field);
/// Appends the field unless the struct has it. False when it cannot be added.
MEX_API bool mxAddField(mxArray* record, const char* name);
MEX_API const mxArray* mxGetField(const mxArray* record, std::size_t index,
                                  const char* name) noexcept;
MEX_API void mxSetField_730(mxArray* record, std::size_t index, const char* name, mxArray* value);

// The running call. Only a plug-in calls these, from below its entry point.

/// Ends the call with an error. The text is data, not a format.
[[noreturn]] MEX_API void mexErrMsgTxt(const char* text);
/// The array outlives the call; its owner must destroy it.
MEX_API void mexMakeArrayPersistent(mxArray* array) noexcept;
/// Calls a function of the host by name and returns 0. The arguments stay the caller's; each result
/// is a temporary, or null where the function gave none.
MEX_API int mexCallMATLAB(std::size_t result_count, mxArray** results, std::size_t argument_count,
                          const mxArray* const* arguments, const char* name);
/// While set, a function that fails makes `mexCallMATLAB` return 1 instead of ending the call.
MEX_API void mexSetTrapFlag(bool trap);
/// The text of the error trapped last; valid until the next one.
MEX_API const char* mexGetTrappedError() noexcept;
/// Locks are counted for each plug-in. The host does not unload one that holds any.
MEX_API void mexLock();
MEX_API void mexUnlock();
MEX_API bool mexIsLocked();

// Arithmetic.

MEX_API double muDoubleScalarPower(double base, double exponent) noexcept;
MEX_API double muDoubleScalarFloor(double value) noexcept;

}  // extern "C"

struct ArrayDeleter {
  void operator()(mxArray* array) const noexcept { mxDestroyArray(array); }
  void operator()(char* text) const noexcept { mxFree(text); }
};
using OwnedArray = std::unique_ptr<mxArray, ArrayDeleter>;
using OwnedText = std::unique_ptr<char, ArrayDeleter>;

/// The arguments of a call, which stay the caller's.
using Arguments = std::span<const mxArray* const>;
/// Where a call puts its results.
using Results = std::span<OwnedArray>;
