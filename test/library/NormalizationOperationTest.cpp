/*
 * Runs the weak, semi and full normalization on small trees with known results and on random ones,
 * then checks the shape that each form promises. Operations change the tree in place, so expected
 * states are compared as text from describe or through the shape checkers, which return an empty
 * string when nothing is wrong. The random test applies an operation to one tree and its clone to
 * an identical second tree, which ties cloning, labeling and node numbering together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DecompositionShapes.hpp"
#include "NormalizationOperation.hpp"
#include "SemiNormalizationOperation.hpp"
#include "WeakNormalizationOperation.hpp"

using namespace quarn;
using shapes::describe;
using shapes::makeTree;

namespace {

enum Form { WEAK, SEMI, NORMALIZED };

// The caller owns the result. atLeaves reaches only the full normalization and is ignored for the
// other two forms.
ITreeDecompositionManipulationOperation *makeOperation(Form form, bool root, bool leaves, bool parent,
                                                       bool atLeaves) {
    switch (form) {
    case WEAK:
        return new WeakNormalizationOperation(root, leaves, parent);
    case SEMI:
        return new SemiNormalizationOperation(root, leaves, parent);
    default:
        return new NormalizationOperation(root, leaves, parent, atLeaves);
    }
}

} // namespace

TEST(NormalizationOperationTest, WeakWithoutFlagsLeavesJoinFreeTreeAlone) {
    // Each entry is a parent id and a bag; nodes are numbered from 1 in list order and parent 0
    // marks the root. This tree is the path 1, 2, 3.
    auto tree = makeTree({{0, {1, 2}}, {1, {2, 3}}, {2, {3}}});
    std::string before = describe(*tree);
    WeakNormalizationOperation().apply(*tree);
    // The parent flag concerns join nodes, and a path has none.
    WeakNormalizationOperation(false, false, true).apply(*tree);
    EXPECT_EQ(before, describe(*tree));
}

TEST(NormalizationOperationTest, RootComesBeforeLeaf) {
    for (Form form : {WEAK, SEMI, NORMALIZED}) {
        SCOPED_TRACE(form);
        auto tree = makeTree({{0, {1}}});
        std::unique_ptr<ITreeDecompositionManipulationOperation>(makeOperation(form, true, true, false, false))
            ->apply(*tree);
        // Reads as node<parent{bag}. The new root got 2 and the new leaf 3, so the root was added
        // first.
        EXPECT_EQ("1<2{1} 2<0{} 3<1{} ", describe(*tree));
    }
    auto tree = makeTree({{0, {1}}, {1, {1, 2}}});
    WeakNormalizationOperation(false, true, false).apply(*tree);
    EXPECT_EQ("1<0{1} 2<1{1,2} 3<2{} ", describe(*tree));
    // Split over two operations the numbering turns around: the leaf already holds 3, so the root
    // becomes 4 while old nodes keep their ids.
    WeakNormalizationOperation(true, false, false).apply(*tree);
    EXPECT_EQ("1<4{1} 2<1{1,2} 3<2{} 4<0{} ", describe(*tree));
}

TEST(NormalizationOperationTest, NormalizedChainsOnSmallTree) {
    // Root {1,2} over a join node {2,3} whose children are {3,4,5} and {2}.
    auto tree = makeTree({{0, {1, 2}}, {1, {2, 3}}, {2, {3, 4, 5}}, {2, {2}}});
    NormalizationOperation(true, true, false, false).apply(*tree);
    EXPECT_EQ("", shapes::checkDecomposition(*tree, {{1, 2}, {2, 3}, {3, 4, 5}}));
    shapes::NormalForm form;
    form.joinChildrenShareBag = form.atMostTwoChildren = form.singleSteps = true;
    form.emptyRoot = form.emptyLeaves = true;
    EXPECT_EQ("", shapes::checkNormalForm(*tree, form));
}

TEST(NormalizationOperationTest, RandomTreesReachTheirNormalForm) {
    for (Form formKind : {WEAK, SEMI, NORMALIZED}) {
        for (int flags = 0; flags < 16; ++flags) {
            // Each bit is one option: flags 5 is 1 + 4, so root and parent are on, leaves and
            // atLeaves off.
            bool root = flags & 1, leaves = flags & 2, parent = flags & 4, atLeaves = flags & 8;
            // These forms ignore atLeaves, so the run would only repeat the one without that bit.
            if (formKind != NORMALIZED && atLeaves)
                continue;
            for (unsigned seed = 1; seed <= 12; ++seed) {
                SCOPED_TRACE(testing::Message() << "form " << formKind << " flags " << flags << " seed " << seed);
                shapes::RandomDecomposition random = shapes::randomDecomposition(seed, 40, 30);
                // The same arguments must yield the same tree, as the comparisons at the end of
                // the loop rely on it.
                shapes::RandomDecomposition copy = shapes::randomDecomposition(seed, 40, 30);
                // Has to be read before apply, which adds nodes to this same tree.
                std::size_t before = random.tree->vertexCount();
                std::unique_ptr<ITreeDecompositionManipulationOperation> operation(
                    makeOperation(formKind, root, leaves, parent, atLeaves));
                shapes::SizeLabeling labeling;
                operation->apply(*random.tree, {&labeling});
                std::unique_ptr<ITreeDecompositionManipulationOperation>(operation->clone())->apply(*copy.tree);

                EXPECT_EQ("", shapes::checkDecomposition(*random.tree, random.hyperedges));
                shapes::NormalForm form;
                form.joinChildrenShareBag = true;
                // Weak form may keep join nodes with more than two children.
                form.atMostTwoChildren = formKind != WEAK;
                form.singleSteps = formKind == NORMALIZED;
                form.emptyRoot = root;
                form.emptyLeaves = leaves;
                EXPECT_EQ("", shapes::checkNormalForm(*random.tree, form));
                for (vertex_t node : random.tree->vertices()) {
                    if (formKind == NORMALIZED && atLeaves) {
                        // This limit is checked on every node, leaves included.
                        EXPECT_LE(random.tree->introducedVertexCount(node), 1u);
                    }
                    // The root is left out because it has no parent to share a bag with.
                    if (parent && random.tree->childCount(node) > 1 && !random.tree->isRoot(node)) {
                        EXPECT_EQ(random.tree->bagContentVector(node),
                                  random.tree->bagContentVector(random.tree->parent(node)));
                    }
                }
                // Every new node and no old one is labelled; the clone did the same without labels.
                std::map<vertex_t, int> labels = shapes::sizeLabels(*random.tree);
                EXPECT_EQ(random.tree->vertexCount() - before, labels.size());
                // The map is sorted by node id, so checking its first key covers all of them. Old
                // nodes hold the ids 1 to before.
                EXPECT_TRUE(labels.empty() || labels.begin()->first > before);
                EXPECT_EQ(describe(*random.tree), describe(*copy.tree));
                for (vertex_t node : random.tree->vertices())
                    EXPECT_EQ(shapes::inducedIds(*random.tree, node), shapes::inducedIds(*copy.tree, node));
            }
        }
    }
}

TEST(NormalizationOperationTest, ClonesKeepTheirClass) {
    std::unique_ptr<IDecompositionManipulationOperation> normalized(new NormalizationOperation(true, false, false, true));
    std::unique_ptr<IDecompositionManipulationOperation> copy(normalized->clone());
    EXPECT_NE(nullptr, dynamic_cast<NormalizationOperation *>(copy.get()));
    std::unique_ptr<WeakNormalizationOperation> semi(new SemiNormalizationOperation());
    // The temporary owner deletes the clone at the end of the full expression, so the cast pointer
    // is only compared with null and never kept.
    EXPECT_NE(nullptr, dynamic_cast<SemiNormalizationOperation *>(std::unique_ptr<WeakNormalizationOperation>(semi->clone()).get()));
    // A clone made through the weak base must come back as the semi form, not as the full one.
    EXPECT_EQ(nullptr, dynamic_cast<NormalizationOperation *>(std::unique_ptr<WeakNormalizationOperation>(semi->clone()).get()));
}
