/*
 * Drives SaveStore against real files in a temporary folder. Most tests save typed values under
 * keys, then read them through the same store and through a newly opened one, which has only the
 * disk to go by. Failures are made by swapping the writer or by planting raw bytes at the store's
 * paths, and the tests then check the error code, the corruption reports and which value survived.
 * Planted bytes are put in place before a store first uses that file, or a new store is opened
 * after them. Several tests rest on a document having two copies, the main path and the same path
 * with ".alt", which saves write in turn.
 */
#include "engine/save/SaveStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/save/AlternatingFile.h"
#include "engine/save/DurableFile.h"
#include "tests/engine/save/TempDir.h"

namespace {

using engine::ErrorCode;
using engine::SaveStore;
using engine::testing::ReadBytes;
using engine::testing::TempDir;
using engine::testing::WriteBytes;

// The smallest record used here. Its equality compares the float exactly, so a weight that loses a
// bit on the way to disk fails a round trip.
struct Item {
  int id = 0;
  std::string name;
  float weight = 0.0f;
  bool operator==(const Item&) const = default;
  // The macro uses the field names as JSON member names, so the hand-written documents below must
  // spell id, name and weight the same way.
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(Item, id, name, weight)
};

// A record that nests another one in lists, optional entries, lists of lists and a map, so one
// round trip covers the combinations.
struct Shelf {
  std::string label;
  std::int64_t serial = 0;
  std::vector<Item> items;
  std::vector<std::optional<Item>> slots;  // a list that may hold missing entries
  std::vector<std::vector<Item>> rows;
  // With int keys the map is written as a list of pairs, such as [[7,0]], not as a JSON object.
  std::map<int, int> counts;
  bool operator==(const Shelf&) const = default;
};
// The form of the macro that stands outside the struct, where Item uses the one inside. It must be
// in the same namespace as Shelf for the JSON library to find the conversions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Shelf, label, serial, items, slots, rows, counts)

static_assert(engine::SaveRecord<Item> && engine::SaveRecord<Shelf>);
// Stops the build if the concept grows wide enough to take in containers.
static_assert(!engine::SaveRecord<std::set<int>>, "a std container is not a record");

// Values picked to break a careless writer: text that needs escaping and UTF-8, missing entries at
// both ends, an empty row, a negative key and a zero value.
Shelf SampleShelf() {
  Shelf shelf;
  shelf.label = "书架 \"A\"\n";
  // 2147483655, just above the largest 32-bit int, so any narrowing on the way shows.
  shelf.serial = (std::int64_t{1} << 31) + 7;
  shelf.items = {{1, "笔", 0.1f}, {2, "本", 2.5f}};
  shelf.slots = {std::nullopt, Item{3, "尺", 0.0f}, std::nullopt};
  shelf.rows = {{}, {{4, "a", 1.0f}}, {{5, "b", -1.0f}, {6, "c", 3e-7f}}};
  shelf.counts = {{-1, 10}, {7, 0}};
  return shelf;
}

class SaveStoreTest : public ::testing::Test {
 protected:
  TempDir dir_;
  // Built from dir_, so it has to stay declared after it.
  SaveStore store_{dir_.path()};
};

// Loads twice: once from the store that saved, which may answer from memory, and once from a new
// store. A failed ASSERT leaves only this helper, so the caller goes on to its next kind of value.
template <class T>
void ExpectRoundTrip(const std::filesystem::path& dir, SaveStore& store, const std::string& key,
                     const T& value, const std::string& file) {
  ASSERT_TRUE(store.Save(key, value, file)) << key;
  engine::Result<T> cached = store.Load<T>(key, file);
  ASSERT_TRUE(cached) << key << ": " << cached.error();
  EXPECT_EQ(cached.value(), value) << key;
  // A new store reads the file from disk.
  SaveStore reopened(dir);
  engine::Result<T> fromDisk = reopened.Load<T>(key, file);
  ASSERT_TRUE(fromDisk) << key << ": " << fromDisk.error();
  EXPECT_EQ(fromDisk.value(), value) << key;
}

TEST_F(SaveStoreTest, EveryValueKindRoundTripsThroughTheDisk) {
  for (const std::string file : {"", "university1"}) {
    ExpectRoundTrip(dir_.path(), store_, "bool", true, file);
    ExpectRoundTrip(dir_.path(), store_, "intMin", std::numeric_limits<std::int32_t>::min(), file);
    ExpectRoundTrip(dir_.path(), store_, "intMax", std::numeric_limits<std::int32_t>::max(), file);
    // 2147483649, two above the 32-bit maximum.
    ExpectRoundTrip(dir_.path(), store_, "int64", (std::int64_t{1} << 31) + 1, file);
    ExpectRoundTrip(dir_.path(), store_, "int64Max", std::numeric_limits<std::int64_t>::max(), file);
    // 0.1 has no exact binary form, so equality holds only if enough digits are written to restore
    // the same float.
    ExpectRoundTrip(dir_.path(), store_, "float", 0.1f, file);
    ExpectRoundTrip(dir_.path(), store_, "floatTiny", -3.4e-38f, file);
    ExpectRoundTrip(dir_.path(), store_, "double", 0.1, file);
    ExpectRoundTrip(dir_.path(), store_, "string", std::string("同学，\"你好\"\n\t"), file);
    ExpectRoundTrip(dir_.path(), store_, "emptyString", std::string(), file);
    ExpectRoundTrip(dir_.path(), store_, "emptyList", std::vector<int>{}, file);
    ExpectRoundTrip(dir_.path(), store_, "intList", std::vector<int>{3, -1, 4}, file);
    ExpectRoundTrip(dir_.path(), store_, "textList", std::vector<std::string>{"一", "", "三"}, file);
    ExpectRoundTrip(dir_.path(), store_, "nestedList", std::vector<std::vector<int>>{{}, {1, 2}}, file);
    ExpectRoundTrip(dir_.path(), store_, "intMap", std::map<int, int>{{1, 100}, {-3, 7}}, file);
    ExpectRoundTrip(dir_.path(), store_, "listMap",
                    std::map<int, std::vector<std::string>>{{2, {"读书", "跑步"}}, {9, {}}}, file);
    ExpectRoundTrip(dir_.path(), store_, "record", SampleShelf(), file);
    ExpectRoundTrip(dir_.path(), store_, "recordList", std::vector<Shelf>{SampleShelf(), Shelf{}}, file);
    ExpectRoundTrip(dir_.path(), store_, "nullEntries",
                    std::vector<std::optional<Item>>{std::nullopt, Item{1, "x", 1.5f}, std::nullopt},
                    file);
  }
  // The named file and the default file are separate documents.
  EXPECT_TRUE(store_.FileExists("university1"));
  EXPECT_TRUE(store_.FileExists());
  // A string literal is saved as text and loads back as std::string.
  ASSERT_TRUE(store_.Save("only", "文字", "university2"));
  EXPECT_EQ(store_.Load<std::string>("only", "university2").value(), "文字");
  // The key went into university2 alone and must not appear in the other two documents.
  EXPECT_FALSE(store_.KeyExists("only"));
  EXPECT_FALSE(store_.KeyExists("only", "university1"));
}

TEST_F(SaveStoreTest, AbsentAndWrongTypeLoadsAreErrors) {
  ASSERT_TRUE(store_.Save("int", 5));
  ASSERT_TRUE(store_.Save("int64", std::int64_t{5}));
  ASSERT_TRUE(store_.Save("ints", std::vector<int>{5}));
  ASSERT_TRUE(store_.Save("item", Item{}));
  // Left empty on purpose: the nullable-list case below must fail on the type recorded for the
  // list, as there is no element to disagree.
  ASSERT_TRUE(store_.Save("items", std::vector<Item>{}));

  // Load returns a different Result type for each T, so every lambda reduces it to an ErrorCode
  // and all the cases fit one table.
  struct Case {
    const char* name;
    std::function<ErrorCode(SaveStore&)> load;
    ErrorCode expected;
  };
  // A type must match exactly, even where the number would fit: 5 saved as int is refused as
  // int64, and 5 saved as int64 is refused as int. A file that does not exist gives the same code
  // as a missing key.
  const std::vector<Case> cases = {
      {"absent key", [](SaveStore& s) { return s.Load<int>("nothing").code(); }, ErrorCode::AbsentKey},
      {"absent file", [](SaveStore& s) { return s.Load<int>("int", "university3").code(); },
       ErrorCode::AbsentKey},
      {"int as string", [](SaveStore& s) { return s.Load<std::string>("int").code(); }, ErrorCode::WrongType},
      {"int as int64", [](SaveStore& s) { return s.Load<std::int64_t>("int").code(); }, ErrorCode::WrongType},
      {"int64 as int", [](SaveStore& s) { return s.Load<int>("int64").code(); }, ErrorCode::WrongType},
      {"int as float", [](SaveStore& s) { return s.Load<float>("int").code(); }, ErrorCode::WrongType},
      {"int as bool", [](SaveStore& s) { return s.Load<bool>("int").code(); }, ErrorCode::WrongType},
      {"int as list", [](SaveStore& s) { return s.Load<std::vector<int>>("int").code(); }, ErrorCode::WrongType},
      {"list of int as list of int64",
       [](SaveStore& s) { return s.Load<std::vector<std::int64_t>>("ints").code(); }, ErrorCode::WrongType},
      {"list as map", [](SaveStore& s) { return s.Load<std::map<int, int>>("ints").code(); },
       ErrorCode::WrongType},
      {"record as another record", [](SaveStore& s) { return s.Load<Shelf>("item").code(); },
       ErrorCode::WrongType},
      {"record list as nullable list",
       [](SaveStore& s) { return s.Load<std::vector<std::optional<Item>>>("items").code(); },
       ErrorCode::WrongType},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.load(store_), c.expected) << c.name;
  }
  engine::Result<std::string> wrong = store_.Load<std::string>("int");
  EXPECT_NE(wrong.error().find("int"), std::string::npos) << wrong.error();
}

TEST_F(SaveStoreTest, EachLoadIsAnIndependentCopy) {
  const Shelf original = SampleShelf();
  ASSERT_TRUE(store_.Save("shelf", original, "university1"));
  Shelf first = store_.Load<Shelf>("shelf", "university1").value();
  Shelf second = store_.Load<Shelf>("shelf", "university1").value();
  // The edits reach a record in a list, an optional slot, a whole list and the map, so sharing at
  // any of these depths would show.
  first.items[0].name = "changed";
  first.slots[0] = Item{};
  first.rows.clear();
  first.counts[99] = 1;
  EXPECT_EQ(second, original);
  // The second copy alone would not reveal an edit that reached the value held by the store, so it
  // is loaded once more.
  EXPECT_EQ(store_.Load<Shelf>("shelf", "university1").value(), original);
}

TEST_F(SaveStoreTest, DeleteKeyAndDeleteFileReachTheDisk) {
  ASSERT_TRUE(store_.Save("a", 1, "university1"));
  ASSERT_TRUE(store_.Save("b", 2, "university1"));
  ASSERT_TRUE(store_.DeleteKey("a", "university1"));
  // Deleting a key that is not there counts as success.
  EXPECT_TRUE(store_.DeleteKey("never there", "university1"));
  EXPECT_FALSE(store_.KeyExists("a", "university1"));
  // Asked of a new store, so the deletion must have been written and not just made in memory. The
  // next line checks that the neighbouring key survived the rewrite.
  EXPECT_EQ(SaveStore(dir_.path()).Load<int>("a", "university1").code(), ErrorCode::AbsentKey);
  EXPECT_EQ(SaveStore(dir_.path()).Load<int>("b", "university1").value(), 2);

  ASSERT_TRUE(store_.DeleteFile("university1"));
  EXPECT_FALSE(store_.FileExists("university1"));
  EXPECT_FALSE(store_.KeyExists("b", "university1"));
  // A copy left behind on disk would bring the slot back for a new store.
  EXPECT_FALSE(SaveStore(dir_.path()).FileExists("university1"));
  EXPECT_TRUE(store_.DeleteFile("university1")) << "deleting an absent file succeeds";
  // The slot can be filled again afterwards.
  ASSERT_TRUE(store_.Save("b", 3, "university1"));
  EXPECT_EQ(SaveStore(dir_.path()).Load<int>("b", "university1").value(), 3);
}

TEST_F(SaveStoreTest, ValuesThatCannotBeWrittenAreRefusedAndChangeNothing) {
  ASSERT_TRUE(store_.Save("f", 1.5f));
  ASSERT_TRUE(store_.Save("s", std::string("ok")));
  // JSON has no way to write NaN or infinity, so they have to be refused before the document is
  // written.
  EXPECT_EQ(store_.Save("f", std::nanf("")).code(), ErrorCode::BadValue);
  EXPECT_EQ(store_.Save("f", std::numeric_limits<float>::infinity()).code(), ErrorCode::BadValue);
  // The bad number sits in a field of a record in a list, so the check has to go down into nested
  // values.
  Item badWeight{1, "x", std::numeric_limits<float>::quiet_NaN()};
  EXPECT_EQ(store_.Save("item", std::vector<Item>{badWeight}).code(), ErrorCode::BadValue);
  // These bytes can never occur in UTF-8. The next case is a lead byte with its second byte
  // missing.
  EXPECT_EQ(store_.Save("s", std::string("\xff\xfe")).code(), ErrorCode::BadValue);
  EXPECT_EQ(store_.Save("new", std::string("\xc3")).code(), ErrorCode::BadValue);

  // The refused saves aimed at existing keys must leave the earlier values, and those aimed at new
  // keys must not create them.
  EXPECT_EQ(store_.Load<float>("f").value(), 1.5f);
  EXPECT_EQ(store_.Load<std::string>("s").value(), "ok");
  EXPECT_FALSE(store_.KeyExists("item"));
  EXPECT_FALSE(store_.KeyExists("new"));
  ASSERT_TRUE(store_.Save("later", 1)) << "a refused value does not block later saves";
  // The save of another key wrote the document again, so this also shows that no refused text went
  // along with it.
  EXPECT_EQ(SaveStore(dir_.path()).Load<std::string>("s").value(), "ok");
}

// A disk that takes half of each write and then refuses, as a full disk does.
engine::Status HalfWriteThenFail(const std::filesystem::path& path, std::string_view bytes) {
  std::string error;
  // Half of the bytes really reach the path, 50 of 101 for example, so the target copy is damaged
  // as well as the save refused. The outcome of this write is ignored because the function reports
  // Io in any case.
  engine::DurableFile::Overwrite(path, bytes.substr(0, bytes.size() / 2), error);
  return engine::Status::Fail(ErrorCode::Io, "no space left on device");
}

TEST_F(SaveStoreTest, AFailedWriteIsReportedAndLeavesTheOldValue) {
  ASSERT_TRUE(store_.Save("coins", 10, "university1"));
  ASSERT_TRUE(store_.Save("coins", 11, "university1"));  // both copies written once
  store_.SetWriter(HalfWriteThenFail);

  // Three failed writes in a row, and each must aim at the same older copy. If the target moved on
  // after a failure, the second one would tear the copy that holds 11 and nothing readable would
  // remain.
  EXPECT_EQ(store_.Save("coins", 20, "university1").code(), ErrorCode::Io);
  EXPECT_EQ(store_.Save("fresh", 1, "university1").code(), ErrorCode::Io);
  EXPECT_EQ(store_.DeleteKey("coins", "university1").code(), ErrorCode::Io);
  // The value in memory has to go back to 11 too, or the store would show a value that the disk
  // never took.
  EXPECT_EQ(store_.Load<int>("coins", "university1").value(), 11);
  EXPECT_FALSE(store_.KeyExists("fresh", "university1"));
  {
    SaveStore reopened(dir_.path());
    EXPECT_EQ(reopened.Load<int>("coins", "university1").value(), 11);
    EXPECT_TRUE(reopened.CorruptReports().empty()) << "a half-written copy is an interrupted write";
  }
  // Puts the normal writer back; the store must carry on without being reopened.
  store_.SetWriter(engine::AlternatingFile::DiskWriter);
  ASSERT_TRUE(store_.Save("coins", 30, "university1")) << "the disk works again";
  EXPECT_EQ(SaveStore(dir_.path()).Load<int>("coins", "university1").value(), 30);
}

TEST_F(SaveStoreTest, EachSaveWritesTheOlderCopySoADamagedNewerCopyLeavesThePreviousValue) {
  ASSERT_TRUE(store_.Save("turn", 1, "university1"));
  ASSERT_TRUE(store_.Save("turn", 2, "university1"));
  const std::filesystem::path main = store_.PathOf("university1");
  const std::filesystem::path alt = main.string() + ".alt";
  // The first save went to the main path and the second to the other copy, so the older value is
  // still there to fall back on.
  EXPECT_NE(ReadBytes(main).find(R"("value":1)"), std::string::npos);
  EXPECT_NE(ReadBytes(alt).find(R"("value":2)"), std::string::npos);
  // A crash tore the newer copy.
  std::string torn = ReadBytes(alt);
  // One byte near the end changes and the length stays the same, so the damage has to be noticed
  // from the content, not from the size.
  torn[torn.size() - 3] = '9';
  WriteBytes(alt, torn);
  SaveStore reopened(dir_.path());
  // The store falls back to the older copy, and nothing is reported because one good copy remains.
  EXPECT_EQ(reopened.Load<int>("turn", "university1").value(), 1);
  EXPECT_TRUE(reopened.CorruptReports().empty());
  ASSERT_TRUE(reopened.Save("turn", 3, "university1"));
  // Writing over the main copy instead would put the only good one at risk if that write were cut
  // short too.
  EXPECT_NE(ReadBytes(alt).find(R"("value":3)"), std::string::npos) << "the torn copy is the one replaced";
  EXPECT_EQ(SaveStore(dir_.path()).Load<int>("turn", "university1").value(), 3);
}

TEST_F(SaveStoreTest, AFileOfTheSingleCopyFormatLoadsAndStaysUntilANewerCopyIsSafe) {
  // This format has the keys at the top level of a single file, each with its type and value.
  const std::string legacy = R"({"coins":{"type":"int","value":7},"name":{"type":"string","value":"小明"}})";
  WriteBytes(store_.PathOf("university1"), legacy);
  EXPECT_EQ(store_.Load<int>("coins", "university1").value(), 7);
  ASSERT_TRUE(store_.Save("coins", 8, "university1"));
  EXPECT_EQ(ReadBytes(store_.PathOf("university1")), legacy) << "the first save goes to the other copy";
  SaveStore reopened(dir_.path());
  EXPECT_EQ(reopened.Load<int>("coins", "university1").value(), 8);
  // Only coins was saved, so finding name here shows that the first save carried the whole old
  // document into the new copy.
  EXPECT_EQ(reopened.Load<std::string>("name", "university1").value(), "小明");
}

TEST_F(SaveStoreTest, LeftoverTempFilesAreRemovedWhenAStoreOpensTheFolder) {
  WriteBytes(dir_.path() / "university1.sav.tmp", "half a save");
  WriteBytes(dir_.path() / "default.sav.tmp", "");
  WriteBytes(dir_.path() / "notes.txt.tmp", "not ours");
  // Cleaning happens while a store is opened, and the fixture's own store was opened before these
  // files were planted, so a second one is needed. Only names ending in .sav.tmp are removed;
  // other files in the folder stay.
  SaveStore store(dir_.path());
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "university1.sav.tmp"));
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "default.sav.tmp"));
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "notes.txt.tmp"));
}

TEST_F(SaveStoreTest, TheSharedValueIsKeptUntilItsKeyOrFileChanges) {
  ASSERT_TRUE(store_.Save("shelf", SampleShelf(), "university1"));
  auto first = store_.LoadShared<Shelf>("shelf", "university1").value();
  // This compares pointers, not shelves: the same object must come back, not an equal one decoded
  // again.
  EXPECT_EQ(store_.LoadShared<Shelf>("shelf", "university1").value(), first) << "decoded once";
  ASSERT_TRUE(store_.Save("other", 1, "university1"));
  // Saving another key rewrites the document on disk but must not drop the decoded value of this
  // key.
  EXPECT_EQ(store_.LoadShared<Shelf>("shelf", "university1").value(), first) << "another key changed";

  Shelf changed = SampleShelf();
  changed.label = "新";
  ASSERT_TRUE(store_.Save("shelf", changed, "university1"));
  auto second = store_.LoadShared<Shelf>("shelf", "university1").value();
  EXPECT_EQ(second->label, "新");
  // Saving puts a new object in place and leaves the old one as it was, so a pointer taken earlier
  // can still be read.
  EXPECT_EQ(*first, SampleShelf()) << "a reader's value never changes under it";

  // A save keeps its own copy of the value given, equal to what a fresh store decodes.
  Shelf mine = SampleShelf();
  ASSERT_TRUE(store_.Save("shelf", mine, "university1"));
  // If the store held on to the caller's object, this edit would show in the value loaded next.
  mine.label = "after the save";
  const auto kept = store_.LoadShared<Shelf>("shelf", "university1").value();
  EXPECT_EQ(*kept, SampleShelf());
  EXPECT_EQ(*kept, SaveStore(dir_.path()).Load<Shelf>("shelf", "university1").value());

  ASSERT_TRUE(store_.DeleteFile("university1"));
  // The kept value has to go together with its file, or a deleted slot would still answer from
  // memory.
  EXPECT_EQ(store_.LoadShared<Shelf>("shelf", "university1").code(), ErrorCode::AbsentKey);
  ASSERT_TRUE(store_.DeleteKey("shelf", "university1"));
}

// A number that does not fit its field, written into a file as a hand edit or a bad tool would.
struct OutOfRangeCase {
  // One row of the table: the name becomes part of the test's name, tag and value are pasted into
  // a document, and load reads the key back as the matching type.
  const char* name;
  std::string tag;
  const char* value;
  std::function<engine::Status(SaveStore&)> load;
  // googletest finds this through the argument's type and prints the tag and the value on failure,
  // where it would otherwise dump raw bytes.
  friend void PrintTo(const OutOfRangeCase& c, std::ostream* out) { *out << c.tag << " " << c.value; }
};

// Fixes the type to load and keeps only the Status, so that loads of different types share one
// signature.
template <class T>
std::function<engine::Status(SaveStore&)> LoadAs() {
  return [](SaveStore& s) { return s.Load<T>("k", "university1").status(); };
}

// SaveStoreTest is already a test fixture, so only the parameter interface is added to it.
class OutOfRangeTest : public SaveStoreTest, public ::testing::WithParamInterface<OutOfRangeCase> {};

TEST_P(OutOfRangeTest, IsABadValueOfThatKey) {
  const OutOfRangeCase& c = GetParam();
  // The value goes in without quotes, so the parser meets the number just as the table spells it.
  // IntFraction gives {"k":{"type":"int","value":1.5},"ok":{"type":"int","value":1}}.
  WriteBytes(store_.PathOf("university1"),
             R"({"k":{"type":")" + c.tag + R"(","value":)" + c.value + R"(},"ok":{"type":"int","value":1}})");
  const engine::Status status = c.load(store_);
  EXPECT_EQ(status.code(), ErrorCode::BadValue) << status.message();
  EXPECT_NE(status.message().find("key k in save file university1"), std::string::npos) << status.message();
  EXPECT_EQ(store_.Load<int>("ok", "university1").value(), 1) << "the other keys still load";
  // The document itself is well-formed, so one bad number is an error of its key and not a corrupt
  // file.
  EXPECT_TRUE(store_.CorruptReports().empty());
}

// Taken from SaveType, so that the hand-written documents carry the very tag that Load compares
// with.
const std::string kItemTag = engine::SaveType<Item>::Tag();

// The same amount appears as 3e9 and as 3000000000 because the parser keeps one as a
// floating-point number and the other as an integer, and each form needs its own range check.
// -2147483649 is one below the smallest int, and 9223372036854775808 is one above the largest
// int64 yet still fits an unsigned one. 1e39 fits a double but not a float, which ends near
// 3.4e38. The later rows put such numbers inside lists, map keys and values, records and optional
// entries. The names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    SavedNumbers, OutOfRangeTest,
    ::testing::Values(
        OutOfRangeCase{"IntHuge", "int", "1e300", LoadAs<int>()},
        OutOfRangeCase{"IntHugeNegative", "int", "-1e300", LoadAs<int>()},
        OutOfRangeCase{"IntThreeBillionAsFloat", "int", "3e9", LoadAs<int>()},
        OutOfRangeCase{"IntThreeBillion", "int", "3000000000", LoadAs<int>()},
        OutOfRangeCase{"IntBelowMin", "int", "-2147483649", LoadAs<int>()},
        OutOfRangeCase{"IntFraction", "int", "1.5", LoadAs<int>()},
        OutOfRangeCase{"Int64Fraction", "int64", "1.5", LoadAs<std::int64_t>()},
        OutOfRangeCase{"Int64Huge", "int64", "1e300", LoadAs<std::int64_t>()},
        OutOfRangeCase{"Int64AboveMax", "int64", "9223372036854775808", LoadAs<std::int64_t>()},
        OutOfRangeCase{"FloatHuge", "float", "1e300", LoadAs<float>()},
        OutOfRangeCase{"FloatHugeNegative", "float", "-1e39", LoadAs<float>()},
        OutOfRangeCase{"IntInList", "list<int>", "[1, 1e300]", LoadAs<std::vector<int>>()},
        OutOfRangeCase{"IntInNestedList", "list<list<int>>", "[[], [3000000000]]", LoadAs<std::vector<std::vector<int>>>()},
        OutOfRangeCase{"MapValue", "map<int,int>", "[[1, 3e9]]", LoadAs<std::map<int, int>>()},
        OutOfRangeCase{"MapKey", "map<int,int>", "[[1e300, 1]]", LoadAs<std::map<int, int>>()},
        OutOfRangeCase{"RecordIntField", kItemTag, R"({"id":1e300,"name":"x","weight":1})", LoadAs<Item>()},
        OutOfRangeCase{"RecordFloatField", kItemTag, R"({"id":1,"name":"x","weight":-1e300})", LoadAs<Item>()},
        OutOfRangeCase{"RecordFractionInIntField", kItemTag, R"({"id":2.5,"name":"x","weight":1})", LoadAs<Item>()},
        OutOfRangeCase{"RecordInList", engine::SaveType<std::vector<Item>>::Tag(), R"([{"id":1,"name":"x","weight":1},{"id":3e9,"name":"y","weight":1}])",
                       LoadAs<std::vector<Item>>()},
        OutOfRangeCase{"OptionalRecord", engine::SaveType<std::vector<std::optional<Item>>>::Tag(),
                       R"([null,{"id":-3e9,"name":"y","weight":1}])", LoadAs<std::vector<std::optional<Item>>>()}),
    [](const ::testing::TestParamInfo<OutOfRangeCase>& info) { return std::string(info.param.name); });

TEST_F(SaveStoreTest, NumbersThatFitTheirFieldStillLoad) {
  // The counterpart of the cases above, with numbers at or just inside the limits: 3e38 is below
  // the float maximum and -2147483648 is the smallest int.
  WriteBytes(store_.PathOf("university1"),
             R"({"double":{"type":"double","value":1e300},"float":{"type":"float","value":3e38},)"
             R"("floatFromInt":{"type":"float","value":5},"intMin":{"type":"int","value":-2147483648},)"
             R"("floatShort":{"type":"float","value":0.1},)"
             R"("item":{"type":")" + kItemTag + R"(","value":{"id":7,"name":"x","weight":3e9,"extra":1e300}}})");
  EXPECT_EQ(store_.Load<double>("double", "university1").value(), 1e300);
  EXPECT_EQ(store_.Load<float>("float", "university1").value(), 3e38f);
  // A whole number is accepted for a float, although a fraction is refused for an int.
  EXPECT_EQ(store_.Load<float>("floatFromInt", "university1").value(), 5.0f);
  // 0.1 read as a double is not exactly a float, so the load has to round it and must not demand
  // an exact match.
  EXPECT_EQ(store_.Load<float>("floatShort", "university1").value(), 0.1f);
  EXPECT_EQ(store_.Load<int>("intMin", "university1").value(), std::numeric_limits<int>::min());
  engine::Result<Item> item = store_.Load<Item>("item", "university1");
  ASSERT_TRUE(item) << item.error();
  // extra holds 1e300, which would not fit a float field, so range checks must cover only the
  // members that the record names.
  EXPECT_EQ(item.value(), (Item{7, "x", 3e9f})) << "a member the record does not read is left alone";
}

TEST_F(SaveStoreTest, AnEntryOfAnotherShapeIsABadValueNotACrash) {
  // The document parses, but three entries are malformed in different ways: a bare number, an
  // object with no type, and text under an int type. Each fails on its own while good still loads.
  WriteBytes(store_.PathOf("university1"),
             R"({"good":{"type":"int","value":4},"bare":7,"untyped":{"value":1},)"
             R"("mistyped":{"type":"int","value":"four"}})");
  EXPECT_EQ(store_.Load<int>("good", "university1").value(), 4);
  EXPECT_EQ(store_.Load<int>("bare", "university1").code(), ErrorCode::BadValue);
  EXPECT_EQ(store_.Load<int>("untyped", "university1").code(), ErrorCode::BadValue);
  EXPECT_EQ(store_.Load<int>("mistyped", "university1").code(), ErrorCode::BadValue);
  EXPECT_TRUE(store_.CorruptReports().empty());
}

TEST_F(SaveStoreTest, HostileFileNamesAreRefused) {
  const std::vector<std::string> names = {"../escape", "..", "a/b", "/tmp/abs", "a\\b", ".hidden",
                                          std::string("a\0b", 3), "x..y"};
  for (const std::string& name : names) {
    EXPECT_FALSE(SaveStore::IsValidFileName(name)) << name;
    // Each operation has to refuse the name by itself. The four that return a status give BadPath,
    // while the two questions below can only answer no.
    EXPECT_EQ(store_.Save("k", 1, name).code(), ErrorCode::BadPath) << name;
    EXPECT_EQ(store_.Load<int>("k", name).code(), ErrorCode::BadPath) << name;
    EXPECT_EQ(store_.DeleteFile(name).code(), ErrorCode::BadPath) << name;
    EXPECT_EQ(store_.DeleteKey("k", name).code(), ErrorCode::BadPath) << name;
    EXPECT_FALSE(store_.FileExists(name)) << name;
    EXPECT_FALSE(store_.KeyExists("k", name)) << name;
  }
  // Where "../escape" would have landed. The next line checks that no refused call, not even a
  // load, left anything in the folder.
  EXPECT_FALSE(std::filesystem::exists(dir_.path().parent_path() / "escape.sav"));
  EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
}

TEST_F(SaveStoreTest, AnEmptyFileHoldsNothingAndIsNoCorruption) {
  // What a crash right after creating a slot's first copy leaves.
  WriteBytes(store_.PathOf("university1"), "");
  // An empty file counts as no document, unlike one with unreadable content, which is set aside
  // and reported.
  EXPECT_FALSE(store_.FileExists("university1"));
  EXPECT_TRUE(store_.CorruptReports().empty());
  ASSERT_TRUE(store_.Save("k", 1, "university1"));
  EXPECT_EQ(SaveStore(dir_.path()).Load<int>("k", "university1").value(), 1);
}

// Collects what the handler is told. The stores that call it are locals of the tests, so they are
// gone before reports_ is.
class CorruptSaveTest : public SaveStoreTest {
 protected:
  std::vector<engine::CorruptSave> reports_;
};

TEST_F(CorruptSaveTest, ACorruptFileIsKeptAsideReportedAndReadsEmpty) {
  // A real document cut short, as a torn write would leave it.
  {
    SaveStore writer(dir_.path());
    // Saved once only, so there is no second copy to fall back on; that is why the damage below is
    // reported, whereas a torn newer copy beside a good older one is not.
    ASSERT_TRUE(writer.Save("shelf", SampleShelf(), "university1"));
  }
  const std::string whole = ReadBytes(store_.PathOf("university1"));
  // Besides cut and meaningless text, the list has valid JSON that is not an object, a complete
  // document with one closing brace too many, and 20,000 nested brackets, deep enough that a
  // reader calling itself for each level could run out of stack.
  const std::vector<std::string> damaged = {whole.substr(0, whole.size() / 2), "{ not json", "[1, 2]",
                                            "\"text\"", "{\"k\":{\"type\":\"int\",\"value\":1}}}",
                                            std::string(20000, '[') + std::string(20000, ']')};
  for (const std::string& bytes : damaged) {
    reports_.clear();
    WriteBytes(store_.PathOf("university1"), bytes);
    // A new store for each kind of damage, so that nothing remembered from the previous round
    // hides the planted bytes.
    SaveStore store(dir_.path());
    store.SetCorruptHandler([this](const engine::CorruptSave& report) { reports_.push_back(report); });

    EXPECT_FALSE(store.KeyExists("shelf", "university1")) << bytes;
    EXPECT_FALSE(store.FileExists("university1")) << bytes;
    // Two questions were asked by now, but the file was examined and reported at the first.
    ASSERT_EQ(reports_.size(), 1u) << bytes;
    EXPECT_EQ(reports_[0].file, "university1");
    EXPECT_FALSE(reports_[0].reason.empty());
    EXPECT_EQ(ReadBytes(reports_[0].asidePath), bytes) << "the damaged bytes are kept as they were";
    ASSERT_EQ(store.CorruptReports().size(), 1u);
    // Once the file is set aside, the slot behaves like one never used, so the load says absent
    // and not corrupt.
    EXPECT_EQ(store.Load<Shelf>("shelf", "university1").code(), ErrorCode::AbsentKey);

    ASSERT_TRUE(store.Save("role", 2, "university1"));
    EXPECT_EQ(SaveStore(dir_.path()).Load<int>("role", "university1").value(), 2);
    // A new save into the same slot must leave the kept bytes alone.
    EXPECT_EQ(ReadBytes(reports_[0].asidePath), bytes);
  }
  // Every damaged version got its own aside file, none overwritten by a later one.
  int asideFiles = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
    // A position of 0 means that the name starts with this prefix.
    if (entry.path().filename().string().find("university1.sav.corrupt-") == 0) ++asideFiles;
  }
  // Six kinds of damage must leave six files, which holds only if each one gets a name of its own.
  EXPECT_EQ(asideFiles, static_cast<int>(damaged.size()));
}

TEST_F(CorruptSaveTest, OnlyTheDamagedFileIsSetAside) {
  ASSERT_TRUE(store_.Save("device", 1));
  WriteBytes(store_.PathOf("university2"), "garbage");
  SaveStore store(dir_.path());
  store.SetCorruptHandler([this](const engine::CorruptSave& report) { reports_.push_back(report); });
  // Loading from the default document must not touch university2, whose garbage is already on
  // disk.
  EXPECT_EQ(store.Load<int>("device").value(), 1);
  EXPECT_TRUE(reports_.empty()) << "a file is only examined when it is used";
  // The first question about university2 makes the store read it, and that triggers the report.
  EXPECT_FALSE(store.KeyExists("role", "university2"));
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0].file, "university2");
  EXPECT_FALSE(store.KeyExists("role", "university2"));
  EXPECT_EQ(reports_.size(), 1u) << "reported once";
}

}  // namespace
