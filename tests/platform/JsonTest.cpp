/*
 * Checks reading and writing of JSON: the errors, the limit on nesting, the writer's exact text,
 * and objects with repeated keys. A value taken from a document carries its file name and path, so
 * a wrong read deep inside can say where it happened. Text from the writer is parsed again to show
 * that the two sides agree.
 */
#include "platform/io/Json.h"

#include "platform/core/Math.h"
#include "platform/io/JsonWriter.h"

#include <fmt/format.h>

#include <gmock/gmock.h>

namespace Branwick {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(JsonTest, ErrorsNameTheFileAndTheField) {
    // The document is a temporary and only this part of it is kept, so the part must still be
    // readable, with its file name and path, once the document is gone.
    const Json part = Json::Parse(R"({"parts": [{}, {"size": [1, "x", 3], "count": 3000000000, "half": 0.5,
                                      "huge": 1e60, "shape": "ball", "none": null}]})",
                                  "mine.json")["parts"][1];
    // Every kind of wrong read has its own message. A count of 3000000000 is over the largest int,
    // 2147483647, and throws even though a fallback is given: the fallback is for a field that is
    // absent, not for one that does not fit. In the same way 1e60 is beyond a float, and a null
    // field counts as missing.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { part.Get<Vec3>("size"); }, "mine.json: parts[1].size[1]: expected a number"},
        {[&] { part.Get<Vec2>("size"); }, "mine.json: parts[1].size: expected a list of 2"},
        {[&] { part["size"][3]; }, "mine.json: parts[1].size: expected at least 4"},
        {[&] { part.Get("count", 0); }, "mine.json: parts[1].count: expected a smaller number"},
        {[&] { part.Get<int>("half"); }, "mine.json: parts[1].half: expected a whole number"},
        {[&] { part.Get<float>("huge"); }, "mine.json: parts[1].huge: expected a smaller number"},
        {[&] { part["none"]; }, "mine.json: parts[1]: \"none\" is missing"},
        {[&] {
             part["shape"].AsOneOf<int>({{"box", 1}});
         },
         "mine.json: parts[1].shape: \"ball\" is not one of box"},
        {[&] { part.AllowOnly({"size"}); }, "mine.json: parts[1].count: unknown field"},
        {[] { Json::Parse("{\n]", "cut.json"); }, "cut.json: parse error at line 2"},
        {[] { Json::Parse(std::string(100'000, '['), "deep.json"); }, "deep.json: nested too deeply"},
    };
    // Only the start of the message is compared, so whatever follows it, such as the details of a
    // parse error, may change.
    for (const auto& [read, message] : cases)
        EXPECT_THAT(read, ThrowsMessage<JsonError>(StartsWith(message)));
}

// What nests too deeply is never built, however deep it goes, and reads as absent; all else reads as usual.
TEST(JsonTest, LeavesOutWhatNestsTooDeeplyWhenAsked) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // The deep list stands between 1 and 3, so leaving part of it out must not move the 3 from its
    // place.
    const std::string text = R"({"a": {"b": [1, )" + deep + R"(, 3]}, "c": {"d": 2}})";
    EXPECT_THAT([&] { Json::Parse(text, "deep.json"); },
                ThrowsMessage<JsonError>(StartsWith("deep.json: nested too deeply")));

    const Json read = Json::Parse(text, "deep.json", Json::TooDeep::LeaveOut);
    // A value is whole only when nothing is left out anywhere beneath it, so the mark reaches the
    // root and "a" but not their neighbour "c".
    EXPECT_FALSE(read.IsWhole());
    EXPECT_FALSE(read["a"].IsWhole());
    EXPECT_EQ(read["c"].Text(), R"({"d":2})");
    EXPECT_TRUE(read["c"].IsWhole());

    Json level = read["a"]["b"];
    EXPECT_EQ(level[0].As<int>(), 1);
    EXPECT_EQ(level[2].As<int>(), 3);
    // The document is level 1 and "a" is level 2.
    int depth = 3;  // of "b"
    for (; !level.IsNull(); ++depth) {
        EXPECT_FALSE(level.IsWhole());
        // The list "b" has three elements with the deep one in the middle; every list below it has
        // just one. The walk ends at the null that stands for the first level left out, which is
        // one past the limit.
        level = level[level.Size() == 3 ? 1 : 0];
    }
    EXPECT_EQ(depth, Json::MaxDepth + 1) << "the levels up to the limit are kept";
}

TEST(JsonTest, WritesCompactAsciiThatReadsBack) {
    JsonWriter writer;
    writer.BeginObject().Member("z", "火:\xFF").List("a", std::vector{1, 2}).Key("o").BeginArray();
    // An empty object followed by another shows that the comma goes between elements even when the
    // first wrote nothing. The float 0.1F comes out as 0.1, not as the longer digits of its value
    // as a double.
    writer.BeginObject()
        .EndObject()
        .BeginObject()
        .Member("on", true)
        .Member("f", 0.1F)
        .EndObject()
        .EndArray()
        .EndObject();

    EXPECT_EQ(writer.Text(), R"({"z":"\u706b:\ufffd","a":[1,2],"o":[{},{"on":true,"f":0.1}]})");
    const Json read = Json::Parse(writer.Text());
    EXPECT_EQ(read.Members().front().first, "z");
    EXPECT_EQ(read.GetList<int>("a"), (std::vector{1, 2}));
    EXPECT_EQ(read.Get("absent", "fallback"), "fallback");
}

// Many members are appended rather than searched for, which must keep what a file says.
TEST(JsonTest, ObjectsOfManyMembersKeepTheirOrderAndTheLastOfARepeatedKey) {
    constexpr int Count = 50'000;
    std::string text = R"({"last": 0)";
    // The keys count down, so an object that sorted its members would fail the checks of order
    // below.
    for (int key = Count; key > 0; --key)
        text += fmt::format(R"(,"k{}": {})", key, key);
    text += R"(, "last": [1], "k7": "again"})";

    const Json read = Json::Parse(text);
    // "last" and k1 to k50000 make 50001 members; the second "last" and the second "k7" add none.
    ASSERT_EQ(read.Size(), Count + 1U);
    const auto members = read.Members();
    // A repeated key keeps the place where it first stood and takes the value that came last.
    EXPECT_EQ(members.front().first, "last");
    EXPECT_EQ(members[1].first, fmt::format("k{}", Count));
    EXPECT_EQ(members.back().first, "k1");
    EXPECT_EQ(read["last"].Size(), 1U);
    EXPECT_EQ(read.Get<std::string>("k7"), "again");
    EXPECT_EQ(read.Get<int>("k12345"), 12345);
    EXPECT_FALSE(read.Has("k0"));
    // No file name was given to Parse, so the message begins with "JSON" in its place.
    EXPECT_THAT([&] { read["k3"]["x"]; }, ThrowsMessage<JsonError>(StartsWith("JSON: k3: expected an object")));

    // A small object must follow the same rule as the large one.
    const Json small = Json::Parse(R"({"b": 1, "a": 2, "b": 3})");
    EXPECT_EQ(small.Text(), R"({"b":3,"a":2})");
}

}  // namespace
}  // namespace Branwick
