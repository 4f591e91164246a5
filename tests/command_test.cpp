/*
 * Sends command lines to the plug-in and compares the answers as literal text, in which a row of
 * four zeros reads "double1x4[0 0 0 0]". The tests cover which lines are accepted, how a number
 * selects a chart, what the checksum and record commands return, and when the plug-in is locked. A
 * refused line shows up as the text of the raised error. Expected values are written out here, so
 * a change to the plug-in's tables needs a matching change in this place.
 */
#include <set>

#include "tests/support.h"

namespace {

using Line = std::vector<host::Word>;

const std::string refused = "raised: Unsuccessful command.";
// For a number that fits no chart the two record commands answer with this empty array, but the
// checksum command with the row of zeros.
const std::string no_chart = "double0x0[]";
const std::string zero_row = "double1x4[0 0 0 0]";
const std::string chart_checksum = "double1x4[374086082 3216526778 1005521010 2629280462]";
constexpr const char* check_sum = "sf_get_check_sum";
constexpr const char* autoinheritance = "get_autoinheritance_info";
constexpr const char* resolved_functions = "get_eml_resolved_functions_info";

TEST(Commands, EachModelAnswersItsOwnChecksums) {
  struct Case {
    const char* model;
    std::string by_default;
    std::string machine;
    std::string makefile;
  };
  // halvarek and miroslet share their makefile checksum; the other values in this table differ
  // from model to model.
  const std::vector<Case> cases{
      {"halvarek", "2467248818 573017066 28440252 3062551679",
       "724874501 760494419 4019764834 81764333", "1860422380 2309367823 3940570940 1065663172"},
      {"miroslet", "1901475148 1002635640 1385065714 1635930476",
       "3572063076 3248498730 2095288808 2859842180",
       "1860422380 2309367823 3940570940 1065663172"},
      {"tovenrik", "1644373792 271896146 3625378959 3244265091",
       "2639574159 3004141536 909759802 2207082070", "3561560343 3382185987 41974937 4262224435"},
      {"quellbar", "1372988654 2441262634 2936446089 2194478908",
       "2863504593 2656214961 1714343479 710196436", "117619422 1692202746 541368259 1263927372"},
  };
  for (const Case& row : cases) {
    const Rig rig{row.model};
    EXPECT_EQ(rig.ask({check_sum}), "double1x4[" + row.by_default + ']');
    EXPECT_EQ(rig.ask({check_sum, "machine"}), "double1x4[" + row.machine + ']');
    EXPECT_EQ(rig.ask({check_sum, "makefile"}), "double1x4[" + row.makefile + ']');
    EXPECT_EQ(rig.ask({check_sum, "target"}),
              "double1x4[3176360410 1862911626 659157607 1884031890]");
    EXPECT_EQ(rig.ask({check_sum, "exportedFcn"}), zero_row);
  }
}

TEST(Commands, RefuseEveryLineThatIsNotExactlyOneOfThem) {
  // Near misses: wrong case, a trailing blank, a missing letter, another model's name, and too few
  // or too many words. The words with 500 extra characters guard against a comparison that looks
  // at a shortened copy.
  const std::vector<Line> lines{
      {},
      {4.0},
      {""},
      {"sf_debug_api"},
      {"SF_MEX_UNLOCK"},
      {"sf_mex_unlock "},
      {"sf_mex_unloc"},
      {"sf_mex_unlock" + std::string(500, 'k')},
      {check_sum, ""},
      {check_sum, "Machine"},
      {check_sum, "machine" + std::string(500, ' ')},
      {check_sum, "chart"},
      {check_sum, "chart", 4.0, 1.0},
      {autoinheritance},
      {resolved_functions, 4.0},
      {resolved_functions, "halvarek"},
      {resolved_functions, 4.0, 4.0},
      {resolved_functions, "miroslet", 4.0},
      {resolved_functions, "halvarek" + std::string(500, 'k'), 4.0},
  };
  const Rig rig;
  for (const Line& line : lines) {
    EXPECT_EQ(rig.ask(line), refused) << testing::PrintToString(line);
  }
}

TEST(Commands, IgnoreWhatTheyDoNotNeed) {
  // A number in place of the checksum's kind counts as no kind at all, and surplus words are
  // ignored. The text "\x04" works as a chart number because its one character has the code 4.
  const std::vector<std::pair<Line, Line>> alike{
      {{check_sum, 3.0}, {check_sum}},
      {{check_sum, "machine", 4.0}, {check_sum, "machine"}},
      {{autoinheritance, 4.0, "more"}, {autoinheritance, 4.0}},
      {{autoinheritance, "\x04"}, {autoinheritance, 4.0}},
      {{resolved_functions, "halvarek", 4.0, 1.0}, {resolved_functions, "halvarek", 4.0}},
  };
  const Rig rig;
  for (const auto& [line, plain] : alike) {
    EXPECT_EQ(literal(rig.plugin.command(line)), literal(rig.plugin.command(plain)));
  }
  // The second word is what makes the difference: the same command alone is among the refused
  // lines above.
  EXPECT_EQ(rig.ask({"sf_debug_api", 1.0}), "null");

  const host::CommandLine line{Line{check_sum}};
  // MATLAB can take one result even when it asks for none, so the answer must not depend on the
  // output count.
  EXPECT_EQ(literal(rig.plugin.send(line.arguments, 0)), rig.ask({check_sum}));
}

TEST(Commands, AChartNumberChoosesChartKFromKUpToKPlusOne) {
  const Rig rig{"tovenrik"};
  // All charts give the same records, so this can tell whether a chart was chosen but not which
  // one.
  const auto expect_choice = [&](const OwnedArray& number, bool chosen) {
    SCOPED_TRACE(literal(number));
    const auto ask = [&](const Line& words) {
      host::CommandLine line{words};
      // The array is lent as a raw pointer, so that any type can be sent as the number; its owner
      // must live until the answer is back.
      line.arguments.push_back(number.get());
      return literal(rig.plugin.send(line.arguments, 1));
    };
    EXPECT_EQ(ask({check_sum, "chart"}), chosen ? chart_checksum : zero_row);
    EXPECT_THAT(ask({autoinheritance}), StartsWith(chosen ? "struct1x1" : no_chart));
    EXPECT_THAT(ask({resolved_functions, "tovenrik"}),
                StartsWith(chosen ? "struct25x1" : no_chart));
  };

  // The fraction is dropped, so 4.9 means chart 4 and 5.999 means chart 5, the two charts of this
  // model.
  for (const double number : {4.0, 4.9, 5.0, 5.999}) {
    expect_choice(host::make_array(number), true);
  }
  expect_choice(make_byte(4), true);
  // Only the first element counts.
  expect_choice(make_doubles(1, 2, {5, 9}), true);
  // Values next to the limits come first. The ones near 2^31 and 2^32 catch a careless conversion:
  // cut to 32 bits, 2^32 + 4 and -2^32 + 4 would both turn into 4.
  for (const double number : {3.999, 6.0, 7.0, 0.0, -4.0, 0x1p31 + 4, 0x1p32 + 4, -0x1p32 + 4,
                              1e300, infinity, -infinity, not_a_number}) {
    expect_choice(host::make_array(number), false);
  }
  expect_choice(host::make_empty(), false);
  expect_choice(host::make_array(""), false);
  expect_choice(host::make_struct(), false);
  // A cell is not opened, even when it holds a valid number.
  expect_choice(make_cell(host::make_array(4.0)), false);
}

TEST(Commands, EveryChartGivesTheSameRecords) {
  // One description serves both inputs and the output, as they have the same size, type and
  // complexity.
  const std::string port =
      "size=double1x2[1 1] type=struct1x1{base=double1x1[10] fixpt=double0x0[]} "
      "complexity=double1x1[0]";
  const std::string record =
      "struct1x1{checksum=double4x1[196119223 3828829137 320144704 4160195811] inputs=struct1x2{" +
      port + "; " + port + "} parameters=double0x0[] outputs=struct1x1{" + port + "}}";
  // The answer for one chart is the yardstick, and every known chart must repeat it word for word.
  const std::string functions = Rig{}.ask({resolved_functions, "halvarek", 4.0});
  for (const KnownChart& chart : all_charts) {
    const Rig rig{chart.model};
    const double number = chart.number;
    EXPECT_EQ(rig.ask({check_sum, "chart", number}), chart_checksum);
    EXPECT_EQ(rig.ask({autoinheritance, number}), record);
    EXPECT_EQ(rig.ask({resolved_functions, chart.model, number}), functions);
  }
}

TEST(Commands, TheResolvedFunctionsFormOneTreeFromMpower) {
  const OwnedArray record = Rig{}.plugin.command({resolved_functions, "halvarek", 7.0});
  EXPECT_THAT(literal(record),
              StartsWith("struct25x1{context=char1x0\"\" name=char1x6\"mpower\" "
                         "dominantType=char1x6\"double\" resolved=char1x54"
                         "\"[ILXE]$matlabroot$/toolbox/eml/lib/matlab/ops/mpower.m\" "
                         "fileLength=uint321x1[3710] fileTime1=uint321x1[1238434288] "
                         "fileTime2=uint321x1[0]; "));

  // Pins every cell without repeating the table.
  std::uint32_t digest = 0;
  // The sum wraps modulo 2^32, which is well defined for unsigned numbers. The text "ab" would
  // give 97 * 31 + 98 = 3105. The order of characters matters too, so an edited or moved row is
  // expected to change the result.
  for (const char character : literal(record)) {
    digest = digest * 31 + static_cast<std::uint8_t>(character);
  }
  EXPECT_EQ(digest, 2787974766U);

  // The empty name stands for the root, because the first row has an empty context.
  std::set<std::string> files{""};
  std::string names;
  for (std::size_t i = 0; i < 25; ++i) {
    const auto text = [&](const char* field) {
      return host::text_of(host::field_of(record.get(), field, i));
    };
    const std::string name = text("name");
    names.append(name).append(" ");
    // A context may carry a suffix after '!', which is cut off; without one the whole text is
    // kept. The file must have been seen already, so a row never precedes the one it was reached
    // from.
    EXPECT_THAT(files, Contains(text("context").substr(0, text("context").find('!')))) << name;
    // Length 0 marks a built-in function, which has no file. It is not added to the set, so no
    // later row may name it as its context.
    if (mxGetScalar(host::field_of(record.get(), "fileLength", i)) == 0) {
      EXPECT_EQ(text("resolved"), "[B]" + name);
    } else {
      EXPECT_THAT(text("resolved"), EndsWith(name + ".m"));
      files.insert(text("resolved"));
    }
  }
  // Every name is followed by a blank, hence the one at the end.
  EXPECT_EQ(names,
            "mpower nargin gt isa isinteger isscalar ndims eq size power eml_scalar_eg false "
            "isstruct class cast plus isreal eml_scalexp_alloc minus not lt eml_scalar_floor ne "
            "eml_error strcmp ");
}

TEST(Commands, AFieldThatCannotBeAddedStopsTheRecord) {
  const Rig rig;
  // The words are built before the failure is armed, so their own allocations are not counted.
  const host::CommandLine line{Line{resolved_functions, "halvarek", 4.0}};
  mex::fail_allocation(4);  // after the struct, its held copy and the first value
  EXPECT_EQ(outcome([&] { rig.plugin.send(line.arguments, 1); }),
            "raised: Cannot add field context to struct nameCaptureInfo.\n");
}

TEST(Commands, UnlockReleasesThePlugInUntilTheNextStart) {
  Rig rig;
  // Unlocking is also accepted before anything has been started.
  EXPECT_EQ(rig.ask({"sf_mex_unlock"}), "null");
  // The second round shows that a start takes the lock again after it was released.
  for (int start = 0; start < 2; ++start) {
    rig.running_block();
    // Neither a refused word nor the record commands may release the lock.
    EXPECT_EQ(rig.ask({"sf_mex_unloc"}), refused);
    rig.plugin.command({autoinheritance, 4.0});
    rig.plugin.command({resolved_functions, "halvarek", 4.0});
    EXPECT_TRUE(rig.plugin.is_locked());
    EXPECT_EQ(rig.ask({"sf_mex_unlock", 1.0, "more"}), "null");
    EXPECT_FALSE(rig.plugin.is_locked());
  }
}

}  // namespace
