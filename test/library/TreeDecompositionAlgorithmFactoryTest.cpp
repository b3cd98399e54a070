/*
 * Tests the ownership rules of a shared factory that holds a template algorithm and a list of
 * operations and hands out clones of them. The operations used here add to a counter when
 * destroyed, so the expected totals show who deletes what and when. Since the factory outlives a
 * single test, the fixture puts it back into a known state before and after. The counters are
 * locals of the tests, so the operations must be gone from the factory before a test returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BucketEliminationTreeDecompositionAlgorithm.hpp"
#include "ILabelingFunction.hpp"
#include "ITreeDecompositionManipulationOperation.hpp"
#include "Label.hpp"
#include "ThrowsWith.hpp"
#include "TreeDecompositionAlgorithmFactory.hpp"

using quarn::BucketEliminationTreeDecompositionAlgorithm;
using quarn::TreeDecompositionAlgorithmFactory;
using quarn::vertex_t;

namespace {

// Counts destructions per object; the label function kind adds a name.
class CountedOperation : public virtual quarn::ITreeDecompositionManipulationOperation {
public:
    // Keeps a reference to the caller's counter, which therefore has to outlive the object and its
    // clones.
    CountedOperation(std::string name, int &destroyed) : name_(std::move(name)), destroyed_(destroyed) {}
    // A copy refers to the same counter, so originals and clones add to one total.
    CountedOperation(const CountedOperation &other) = default;
    // Also runs as the base destructor of CountedLabelingOperation, so an object of either class
    // counts once.
    ~CountedOperation() override { ++destroyed_; }
    void apply(quarn::IMutableTreeDecomposition &) const override {}
    void apply(quarn::IMutableTreeDecomposition &, const std::vector<quarn::ILabelingFunction *> &) const override {}
    CountedOperation *clone() const override { return new CountedOperation(*this); }
    const std::string &label() const { return name_; }

private:
    std::string name_;
    int &destroyed_;
};

// One object that is both an operation and a labeling function, for checking that a factory
// holding it in two lists treats it as one.
class CountedLabelingOperation : public CountedOperation, public virtual quarn::ILabelingFunction {
public:
    using CountedOperation::CountedOperation;
    std::string name() const override { return label(); }
    quarn::ILabel *computeLabel(const std::vector<vertex_t> &, const quarn::ILabelCollection &) const override {
        return new quarn::Label<int>(0);
    }
    // Needed although the base has a clone(): that one would copy just the CountedOperation part
    // and lose the labeling side.
    CountedLabelingOperation *clone() const override { return new CountedLabelingOperation(*this); }
};

std::string nameOf(const quarn::ITreeDecompositionManipulationOperation *operation) {
    // The cast to a reference throws std::bad_cast for an operation of another class, so a wrong
    // clone type fails the test.
    return dynamic_cast<const CountedOperation &>(*operation).label();
}

// Gives every test the factory's initial state and restores it afterwards.
class TreeDecompositionAlgorithmFactoryTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        // Passing an empty list makes the factory delete the operations it holds.
        factory().setManipulationOperations({});
        factory().setConstructionTemplate(new BucketEliminationTreeDecompositionAlgorithm());
    }
    static TreeDecompositionAlgorithmFactory &factory() { return TreeDecompositionAlgorithmFactory::instance(); }
};

} // namespace

TEST_F(TreeDecompositionAlgorithmFactoryTest, HandsOutClonesOfTheTemplateWithClonedOperationsInOrder) {
    int destroyed = 0;
    // A null entry is dropped, so neither list grows.
    factory().addManipulationOperations({nullptr});
    EXPECT_TRUE(factory().manipulationOperations().empty());
    EXPECT_TRUE(factory().labelingFunctions().empty());

    factory().addManipulationOperations({new CountedOperation("join node replacement", destroyed)});
    factory().addManipulationOperations({new CountedOperation("weak normalisation", destroyed)});
    std::unique_ptr<quarn::ITreeDecompositionAlgorithm> first(factory().getTreeDecompositionAlgorithm());
    std::unique_ptr<quarn::ITreeDecompositionAlgorithm> second(factory().getTreeDecompositionAlgorithm());
    ASSERT_NE(first.get(), second.get());
    auto &algorithm = dynamic_cast<BucketEliminationTreeDecompositionAlgorithm &>(*first);
    ASSERT_EQ(2u, algorithm.manipulationOperations().size());
    EXPECT_EQ("join node replacement", nameOf(algorithm.manipulationOperations()[0]));
    EXPECT_EQ("weak normalisation", nameOf(algorithm.manipulationOperations()[1]));
    // The algorithm holds its own copy, not the factory's object.
    EXPECT_NE(factory().manipulationOperations()[0], algorithm.manipulationOperations()[0]);

    first.reset();
    second.reset();
    EXPECT_EQ(4, destroyed); // the clones only
    // The factory's originals must still be usable after two algorithms and their clones are gone.
    std::unique_ptr<quarn::ITreeDecompositionAlgorithm> third(factory().getTreeDecompositionAlgorithm());
    EXPECT_EQ(2u, dynamic_cast<BucketEliminationTreeDecompositionAlgorithm &>(*third).manipulationOperations().size());
    third.reset();
    factory().setManipulationOperations({});
    // Four clones from the first two algorithms, two from the third and the two originals make 8.
    EXPECT_EQ(8, destroyed);
}

TEST_F(TreeDecompositionAlgorithmFactoryTest, TemplateReplacement) {
    expectThrowsWith<std::logic_error>([] { factory().setConstructionTemplate(nullptr); },
                                       "void quarn::TreeDecompositionAlgorithmFactory::setConstructionTemplate("
                                       "quarn::ITreeDecompositionAlgorithm *)");
    int destroyed = 0;
    // The operation belongs to the algorithm here, not to the factory's own list, and is cloned
    // along with the template.
    auto *installed = new BucketEliminationTreeDecompositionAlgorithm({new CountedOperation("held", destroyed)});
    factory().setConstructionTemplate(installed);
    factory().setConstructionTemplate(installed); // the held template again: kept, not deleted
    EXPECT_EQ(0, destroyed);
    std::unique_ptr<quarn::ITreeDecompositionAlgorithm> algorithm(factory().getTreeDecompositionAlgorithm());
    EXPECT_EQ(1u, dynamic_cast<BucketEliminationTreeDecompositionAlgorithm &>(*algorithm).manipulationOperations().size());
    algorithm.reset();
    // Just the clone inside the handed-out algorithm has died; the template still holds the
    // original.
    EXPECT_EQ(1, destroyed);
    factory().setConstructionTemplate(new BucketEliminationTreeDecompositionAlgorithm());
    // Replacing the template deletes the old one together with its operation, the second
    // destruction.
    EXPECT_EQ(2, destroyed);
}

TEST_F(TreeDecompositionAlgorithmFactoryTest, ObjectOfBothKindsIsClonedOnceAndDeletedOnce) {
    int destroyed = 0;
    factory().addManipulationOperation(new CountedLabelingOperation("both", destroyed));
    factory().addManipulationOperation(new CountedOperation("plain", destroyed));
    // The first object appears in both lists, the second in the operations alone.
    ASSERT_EQ(1u, factory().labelingFunctions().size());
    ASSERT_EQ(2u, factory().manipulationOperations().size());
    std::unique_ptr<quarn::ITreeDecompositionAlgorithm> algorithm(factory().getTreeDecompositionAlgorithm());
    auto &bucket = dynamic_cast<BucketEliminationTreeDecompositionAlgorithm &>(*algorithm);
    ASSERT_EQ(1u, bucket.labelingFunctions().size());
    ASSERT_EQ(2u, bucket.manipulationOperations().size());
    // The two pointers have different static types and may point at different base parts. A
    // dynamic_cast to const void * yields the start of the complete object, so equality proves
    // that one clone serves both lists.
    EXPECT_EQ(dynamic_cast<const void *>(bucket.labelingFunctions()[0]),
              dynamic_cast<const void *>(bucket.manipulationOperations()[0]));
    algorithm.reset();
    // Two clones, two destructions; deleting the shared one through each list would count 3.
    EXPECT_EQ(2, destroyed);
    factory().setManipulationOperations({});
    // Clearing the list destroys the two originals as well, again once per object.
    EXPECT_EQ(4, destroyed);
}
