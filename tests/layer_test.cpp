/*
 * Checks how arrays are owned, freed and decoded, mostly by counting live allocations before and
 * after. A plug-in function written here runs as a call, whose temporaries must be gone whether it
 * returns or fails, while a persistent array stays. The decoder gets one sound text and many
 * damaged ones.
 */
#include "platform/host/decode.h"
#include "tests/support.h"

namespace {

TEST(Arrays, ADuplicateSharesNothingAndAContainerOwnsItsElements) {
  const std::size_t alive = mex::live_allocations();
  OwnedArray record = host::make_struct();
  host::set_field(record.get(), "z", make_cell(host::make_array(1.0), OwnedArray{}));
  host::set_field(record.get(), "a", host::make_array("text"));
  const OwnedArray copy = host::copy_of(record.get());

  host::set_field(record.get(), "z", host::make_array(2.0));
  EXPECT_EQ(literal(record), R"(struct1x1{z=double1x1[2] a=char1x4"text"})");
  EXPECT_THROW(mxSetField_730(record.get(), 1, "z", mxCreateString("")), std::runtime_error);
  record.reset();
  EXPECT_EQ(literal(copy), R"(struct1x1{z=cell2x1{double1x1[1]; null} a=char1x4"text"})");
  // The copy's struct, cell, number and text make four; the null element needs none, and the
  // string of the refused call is gone as well.
  EXPECT_EQ(mex::live_allocations() - alive, 4U);
}

OwnedArray survivor;

/// Makes temporaries around a persistent array and an answer; fails when given an argument.
void untidy_plugin(int /*nlhs*/, mxArray** plhs, int nrhs, const mxArray* const* /*prhs*/) {
  mxCreateString("forgotten");
  survivor.reset(mxCreateString("persistent"));
  plhs[0] = mxCreateCellMatrix_700(1, 1);
  mxSetCell_700(plhs[0], 0, mxCreateString("stored"));
  mxDuplicateArray(survivor.get());
  mexMakeArrayPersistent(survivor.get());
  // Fails after the answer is in place, so that the answer has to be freed too.
  if (nrhs > 0) {
    mexCallMATLAB(0, nullptr, 0, nullptr, "absent");
  }
}

TEST(Arrays, ACallFreesItsTemporariesHoweverItEnds) {
  const host::Plugin plugin{untidy_plugin};
  const std::size_t alive = mex::live_allocations();
  EXPECT_EQ(literal(plugin.command({})), R"(cell1x1{char1x6"stored"})");
  EXPECT_EQ(mex::live_allocations() - alive, 1U);
  EXPECT_EQ(outcome([&] { plugin.command({1.0}); }), "raised: Undefined function 'absent'.");
  EXPECT_EQ(mex::live_allocations() - alive, 1U);
  // Takes the array out of the global, so that it is freed here.
  EXPECT_EQ(literal(std::exchange(survivor, nullptr)), R"(char1x10"persistent")");
}

TEST(Decoding, ReadsAStructArrayAndRefusesAnyDamage) {
  // The quoted text contains a comma and a brace, which must not end it; a place left empty
  // becomes a 0x0 double.
  const std::string text = R"(100 S2x1'b','a'{{M[-1.5],T"x,}"},{,M[2]}})";
  EXPECT_EQ(literal(host::decode_struct_array(text)),
            R"(struct2x1{b=double1x1[-1.5] a=char1x3"x,}"; b=double0x0[] a=double1x1[2]})");

  std::vector<std::string> damaged{text + '}', "100 S1x2'a'{{M[1]}}", "100 S1x1'a'{{M[1],M[2]}}",
                                   "100 S1x1'a'{{M[]}}", "100 S99999999999x1'a'{}"};
  // Each proper beginning of the text, from the empty one on, counts as damaged too.
  for (std::size_t length = 0; length < text.size(); ++length) {
    damaged.push_back(text.substr(0, length));
  }
  for (const std::string& bad : damaged) {
    EXPECT_THROW(host::decode_struct_array(bad), std::runtime_error) << bad;
  }
}

}  // namespace
