/*
 * Tests a collection that maps names to labels and owns the labels it accepts. The fixture fills
 * it with three labels that count their own destruction in a shared counter, so the tests can tell
 * from that number when a label was deleted and by whom it is owned. Lookups, removal, cloning and
 * failing calls are checked against this starting state.
 */
#include "LabelCollection.hpp"
#include "CountingLabel.hpp"
#include "Label.hpp"
#include "ThrowsWith.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using quarn::ILabel;
using quarn::Label;
using quarn::LabelCollection;

namespace {

// Reads the names through the iterating view and checks on the way that the count and the access
// by position agree with it, so each test that compares names also covers those two calls.
std::vector<std::string> names(const quarn::ILabelCollection &collection) {
    quarn::ConstCollection<std::string> all = collection.labelNames();
    std::vector<std::string> result(all.begin(), all.end());
    EXPECT_EQ(collection.labelCount(), result.size());
    for (std::size_t i = 0; i < result.size(); ++i) {
        EXPECT_EQ(result[i], collection.labelNameAtPosition(i));
    }
    return result;
}

class LabelCollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        collection.setLabel("b", new CountingLabel(1, destroyed));
        collection.setLabel("B", new CountingLabel(2, destroyed));
        collection.setLabel("a", new CountingLabel(3, destroyed));
    }

    // Must be declared before the collection. Members are destroyed in reverse order, so the
    // collection deletes its labels while the counter they refer to still exists.
    int destroyed = 0;
    LabelCollection collection;
};

} // namespace

// Names come out in byte order and not in the order of insertion: B is 0x42, a is 0x61 and b is
// 0x62.
TEST_F(LabelCollectionTest, NamesSortByteWise) {
    EXPECT_EQ((std::vector<std::string>{"B", "a", "b"}), names(collection));
    EXPECT_EQ(2, countingValue(collection.label("B")));
    EXPECT_EQ(3, countingValue(static_cast<const LabelCollection &>(collection).label("a")));
}

// Ownership passes only when setLabel succeeds. After the exception the unique_ptr still owns the
// second label; had the collection kept it as well, it would be deleted twice.
TEST_F(LabelCollectionTest, SettingATakenNameThrowsAndLeavesTheLabelToTheCaller) {
    std::unique_ptr<CountingLabel> second(new CountingLabel(9, destroyed));
    expectThrowsWith<std::out_of_range>(
        [&] { collection.setLabel("a", second.get()); },
        "void quarn::LabelCollection::setLabel(const std::string &, quarn::ILabel *)");
    EXPECT_EQ(3u, collection.labelCount());
    EXPECT_EQ(3, countingValue(collection.label("a")));
    EXPECT_EQ(0, destroyed);
}

// Removing an unknown name does nothing and does not throw, unlike looking one up.
TEST_F(LabelCollectionTest, RemoveDeletesKnownNamesOnly) {
    collection.removeLabel("x");
    EXPECT_EQ((std::vector<std::string>{"B", "a", "b"}), names(collection));
    EXPECT_EQ(0, destroyed);
    collection.removeLabel("a");
    EXPECT_EQ((std::vector<std::string>{"B", "b"}), names(collection));
    EXPECT_EQ(1, destroyed);
}

// Names are case sensitive, so A is missing although a exists. The const and the mutable lookup
// report different signatures, hence the const reference. Positions 0 to 2 are valid here, which
// makes 3 the first that fails; in an empty collection 0 fails already.
TEST_F(LabelCollectionTest, LookupErrors) {
    const LabelCollection &constant = collection;
    expectThrowsWith<std::out_of_range>([&] { collection.label("A"); },
                                        "quarn::ILabel & quarn::LabelCollection::label(const std::string &)");
    expectThrowsWith<std::out_of_range>(
        [&] { constant.label("A"); },
        "const quarn::ILabel & quarn::LabelCollection::label(const std::string &) const");
    expectThrowsWith<std::out_of_range>(
        [&] { collection.labelNameAtPosition(3); },
        "const std::string & quarn::LabelCollection::labelNameAtPosition(quarn::index_t) const");
    expectThrowsWith<std::out_of_range>(
        [&] { LabelCollection().labelNameAtPosition(0); },
        "const std::string & quarn::LabelCollection::labelNameAtPosition(quarn::index_t) const");
}

TEST_F(LabelCollectionTest, CloneIsIndependentAndDestructorDeletesAll) {
    std::unique_ptr<quarn::ILabelCollection> copy(
        static_cast<const quarn::ILabelCollection &>(collection).clone());
    ASSERT_NE(nullptr, dynamic_cast<LabelCollection *>(copy.get()));
    EXPECT_EQ(names(collection), names(*copy));
    // The copy holds labels of its own: equal in value but at another address.
    EXPECT_NE(&collection.label("a"), &copy->label("a"));
    EXPECT_TRUE(copy->label("a") == collection.label("a"));
    copy->removeLabel("b");
    EXPECT_EQ(3u, collection.labelCount());
    copy.reset();
    EXPECT_EQ(3, destroyed); // the two remaining clones and the removed one
    {
        LabelCollection local;
        local.setLabel("x", new CountingLabel(1, destroyed));
        // This label has no counter, so leaving the scope raises the number by one, from 3 to 4,
        // even though two labels are deleted.
        local.setLabel("y", new Label<int>(2));
    }
    EXPECT_EQ(4, destroyed);
}
