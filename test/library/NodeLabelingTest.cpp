/*
 * Checks that labeling functions are run on a decomposition node in the given order, each seeing
 * the labels stored before it. The helper function encodes what it saw in a single integer, so the
 * expected numbers reveal both the bag and the order of the calls. The last test covers the class
 * hierarchy, where a labeling function shares a root interface with the manipulation operations
 * but is none of them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GraphDecomposition.hpp"
#include "IGraphDecompositionManipulationOperation.hpp"
#include "IPathDecompositionManipulationOperation.hpp"
#include "ITreeDecompositionManipulationOperation.hpp"
#include "Label.hpp"
#include "NodeLabeling.hpp"
#include "TreeDecomposition.hpp"

using namespace quarn;

namespace {

// Labels a node with its bag size plus the number of labels it already has.
class CountingFunction : public virtual ILabelingFunction {
public:
    explicit CountingFunction(std::string name) : name_(std::move(name)) {}

    std::string name() const override { return name_; }
    ILabel *computeLabel(const std::vector<vertex_t> &bag, const ILabelCollection &labels) const override {
        // Bag size fills the ones digit and label count the tens, which stays readable for bags of
        // fewer than ten vertices.
        return new Label<int>(static_cast<int>(bag.size() + 10 * labels.labelCount()));
    }
    CountingFunction *clone() const override { return new CountingFunction(name_); }

private:
    std::string name_;
};

int intLabel(const ILabeledHypergraph &graph, const std::string &name, vertex_t node) {
    // Casting to a reference throws std::bad_cast if the label has another type, so a wrong type
    // cannot pass as a value.
    return dynamic_cast<const Label<int> &>(graph.vertexLabel(name, node)).value();
}

} // namespace

TEST(NodeLabelingTest, LaterFunctionsSeeEarlierLabels) {
    TreeDecomposition tree;
    vertex_t root = tree.insertRoot();
    tree.setBagContent(root, std::vector<vertex_t>{1, 2, 3});
    CountingFunction first("x"), second("y");
    // The functions live on the stack and first is used again below, so the call must not take
    // ownership of them.
    applyLabelingFunctions(tree, root, {&first, &second});
    // "Bag" alone, then "Bag" and "x".
    EXPECT_EQ(13, intLabel(tree, "x", root));
    EXPECT_EQ(23, intLabel(tree, "y", root));
    // Run again, "x" sees its own old label too and replaces it.
    applyLabelingFunction(tree, root, first);
    // With "Bag", "x" and "y" present the result is 3 + 10 * 3 = 33.
    EXPECT_EQ(33, intLabel(tree, "x", root));
}

TEST(NodeLabelingTest, LabelsGraphDecompositionNodes) {
    GraphDecomposition graph;
    vertex_t node = graph.addVertex();
    CountingFunction function("x");
    applyLabelingFunctions(graph, node, {});
    EXPECT_FALSE(graph.isLabeledVertex("x", node));
    applyLabelingFunctions(graph, node, {&function});
    // Zero means an empty bag and no labels at all: unlike the tree node above, this node starts
    // without a "Bag" label.
    EXPECT_EQ(0, intLabel(graph, "x", node));
}

TEST(NodeLabelingTest, OperationKindsShareOneRoot) {
    std::unique_ptr<IDecompositionManipulationOperation> operation(new CountingFunction("x"));
    EXPECT_NE(nullptr, dynamic_cast<ILabelingFunction *>(operation.get()));
    EXPECT_EQ(nullptr, dynamic_cast<ITreeDecompositionManipulationOperation *>(operation.get()));
    EXPECT_EQ(nullptr, dynamic_cast<IPathDecompositionManipulationOperation *>(operation.get()));
    EXPECT_EQ(nullptr, dynamic_cast<IGraphDecompositionManipulationOperation *>(operation.get()));
    std::unique_ptr<IDecompositionManipulationOperation> copy(operation->clone());
    // Cloning through the root interface must keep both the dynamic type and the name.
    EXPECT_EQ("x", dynamic_cast<ILabelingFunction &>(*copy).name());
}
