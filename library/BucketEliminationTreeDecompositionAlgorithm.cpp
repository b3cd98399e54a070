/*
 * Turns the elimination forest of a graph into one rooted tree whose nodes carry the bags and the
 * hyperedges they cover. The forest comes from BucketEliminationGraphDecompositionAlgorithm;
 * separate components are chained with extra edges, then a breadth-first walk from a random node
 * copies the shape and hands the labels over. computeDecomposition builds on that bare tree and
 * applies labeling functions and then operations, held ones before those passed in the call.
 * Random choices come from std::rand(), so the seed of the process influences root and links.
 */
#include "BucketEliminationTreeDecompositionAlgorithm.hpp"

#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "BreadthFirstGraphTraversal.hpp"
#include "BucketEliminationGraphDecompositionAlgorithm.hpp"
#include "ConnectedComponentAlgorithmFactory.hpp"
#include "GraphDecomposition.hpp"
#include "GraphDecompositionFactory.hpp"
#include "IConnectedComponentAlgorithm.hpp"
#include "NodeLabeling.hpp"
#include "TreeDecomposition.hpp"
#include "TreeDecompositionFactory.hpp"

namespace quarn {

namespace {

// Text of every logic_error thrown here, so the message alone does not tell which step failed.
const char *const COMPUTE_MUTABLE = "quarn::IMutableTreeDecomposition * "
                                    "quarn::BucketEliminationTreeDecompositionAlgorithm::computeMutableDecomposition("
                                    "const quarn::IHypergraph &) const";

// One rand() value reduced modulo the count.
std::size_t draw(std::size_t count) {
    // The count must not be 0, since the modulo would be undefined. With 5 elements a value of 17
    // gives position 2.
    std::uint64_t value = static_cast<std::uint64_t>(std::rand());
    return static_cast<std::size_t>(value % count);
}

// The element at the position, reached by stepping from the front.
vertex_t elementAt(const ConstCollection<vertex_t> &collection, std::size_t position) {
    // The position must be below the size of the collection, or the iterator runs past the end.
    // The cost grows with the position.
    ConstIterator<vertex_t> it = collection.begin();
    for (std::size_t i = 0; i < position; ++i) {
        ++it;
    }
    return *it;
}

// Chains the components of a forest that is not connected, component i to
// component i + 1, at random nodes.
void joinComponents(IMutableGraphDecomposition &forest) {
    // The components are determined before any edge is added, so the loop below works on the
    // original grouping.
    std::unique_ptr<IConnectedComponentAlgorithm> algorithm(
        ConnectedComponentAlgorithmFactory::instance().getConnectedComponentAlgorithm());
    if (!algorithm) {
        throw std::logic_error(COMPUTE_MUTABLE);
    }
    ConstCollection<ConstCollection<vertex_t>> components = algorithm->determineComponents(forest);
    algorithm.reset();
    std::size_t count = components.size();
    // A forest of a single node also gets here, because that node counts as isolated; there is
    // nothing to link then.
    if (count < 2) {
        return;
    }
    ConstIterator<ConstCollection<vertex_t>> next = components.begin();
    ConstCollection<vertex_t> current = *next;
    // With three components this adds two edges, 1-2 and 2-3. Each edge joins two parts that were
    // separate, so no cycle can arise. The middle component is drawn from twice and may be linked
    // at two different nodes.
    for (std::size_t i = 0; i + 1 < count; ++i) {
        ++next;
        ConstCollection<vertex_t> following = *next;
        // Two statements fix the order of the draws; as arguments of one call their order would be
        // unspecified.
        vertex_t first = elementAt(current, draw(current.size()));
        vertex_t second = elementAt(following, draw(following.size()));
        forest.addEdge(first, second);
        current = following;
    }
}

} // namespace

BucketEliminationTreeDecompositionAlgorithm::BucketEliminationTreeDecompositionAlgorithm() = default;

BucketEliminationTreeDecompositionAlgorithm::BucketEliminationTreeDecompositionAlgorithm(
    const std::vector<IDecompositionManipulationOperation *> &manipulationOperations) {
    // During construction this virtual call runs the version of this class, even when a derived
    // class overrides it.
    setManipulationOperations(manipulationOperations);
}

BucketEliminationTreeDecompositionAlgorithm::BucketEliminationTreeDecompositionAlgorithm(
    const BucketEliminationTreeDecompositionAlgorithm &other)
    : IGraphDecompositionAlgorithm(other), ITreeDecompositionAlgorithm(other), operations_(other.operations_) {}

BucketEliminationTreeDecompositionAlgorithm::~BucketEliminationTreeDecompositionAlgorithm() = default;

ITreeDecomposition *BucketEliminationTreeDecompositionAlgorithm::computeDecomposition(const IMultiHypergraph &graph) const {
    return computeDecomposition(graph, std::vector<IDecompositionManipulationOperation *>());
}

ITreeDecomposition *BucketEliminationTreeDecompositionAlgorithm::computeDecomposition(
    const IMultiHypergraph &graph, const std::vector<IDecompositionManipulationOperation *> &manipulationOperations) const {
    // The smart pointer frees the tree if a function or operation below throws.
    std::unique_ptr<IMutableTreeDecomposition> tree(computeMutableDecomposition(graph));
    std::vector<ILabelingFunction *> localFunctions;
    std::vector<ITreeDecompositionManipulationOperation *> localOperations;
    ManipulationOperationList<ITreeDecompositionManipulationOperation>::sort(manipulationOperations, localFunctions,
                                                                             localOperations);
    if (tree) {
        // Works on a copy of the held list, so functions passed for this call are not kept for
        // later ones.
        std::vector<ILabelingFunction *> functions(operations_.labelingFunctions());
        functions.insert(functions.end(), localFunctions.begin(), localFunctions.end());
        // All labeling functions finish on all nodes before the first operation runs, so
        // operations find the labels in place, whatever the order in the mixed input list.
        for (const ILabelingFunction *function : functions) {
            ConstCollection<vertex_t> nodes = tree->vertices();
            for (vertex_t node : nodes) {
                applyLabelingFunction(*tree, node, *function);
            }
        }
        for (const ITreeDecompositionManipulationOperation *operation : operations_.operations()) {
            operation->apply(*tree);
        }
        for (const ITreeDecompositionManipulationOperation *operation : localOperations) {
            operation->apply(*tree);
        }
    }
    return tree.release();
}

ITreeDecomposition *BucketEliminationTreeDecompositionAlgorithm::computeDecomposition(const IMultiHypergraph &graph,
                                                                                    int count, ...) const {
    std::vector<IDecompositionManipulationOperation *> manipulationOperations;
    // A count of 0 or less reads no argument and gives an empty list.
    if (count > 0) {
        va_list arguments;
        va_start(arguments, count);
        for (int i = 0; i < count; ++i) {
            // va_arg does no conversion, so the caller must pass pointers of exactly this base
            // type; a pointer to a derived class has to be cast first.
            manipulationOperations.push_back(va_arg(arguments, IDecompositionManipulationOperation *));
        }
        va_end(arguments);
    }
    return computeDecomposition(graph, manipulationOperations);
}

IMutableTreeDecomposition *
BucketEliminationTreeDecompositionAlgorithm::computeMutableDecomposition(const IMultiHypergraph &graph) const {
    std::unique_ptr<IMutableTreeDecomposition> tree(TreeDecompositionFactory::instance().getTreeDecomposition());
    // A graph without vertices gives a lone root with no labels set here. Returning early also
    // keeps draw() from a count of 0.
    if (graph.vertexCount() == 0) {
        tree->insertRoot();
        return tree.release();
    }
    // This temporary algorithm holds no operations, so the forest arrives with its plain bags.
    std::unique_ptr<IGraphDecomposition> forest(BucketEliminationGraphDecompositionAlgorithm().computeDecomposition(graph));
    if (!forest) {
        throw std::logic_error(COMPUTE_MUTABLE);
    }
    IMutableGraphDecomposition *mutableForest = GraphDecompositionFactory::instance().accessMutableGraphDecomposition(*forest);
    if (mutableForest == nullptr) {
        throw std::logic_error(COMPUTE_MUTABLE);
    }
    // A forest with n nodes and c components has n - c edges, so only a single tree passes the
    // first test. Seven nodes with five edges give 6 against 7, meaning two components to join.
    bool connected = forest->edgeCount() + 1 == forest->vertexCount() && forest->isolatedVertexCount() == 0;
    if (!connected) {
        joinComponents(*mutableForest);
    }
    // Must come after the joining: the walk reaches only what is connected to the start, and the
    // start becomes the root.
    vertex_t start = elementAt(forest->vertices(), draw(forest->vertexCount()));

    // Forest node -> tree node, indexed by forest node id.
    std::vector<vertex_t> treeNode;
    BreadthFirstGraphTraversal().traverse(*forest, start, [&](vertex_t node, vertex_t parent, std::size_t) {
        vertex_t current;
        // Parent 0 marks the start of the walk, which relies on 0 not being a node id.
        if (parent == 0) {
            current = tree->insertRoot();
        } else {
            // Breadth-first order visits a parent before its children, so its entry must exist; a
            // 0 entry means not mapped yet.
            if (parent >= treeNode.size() || treeNode[parent] == 0) {
                throw std::out_of_range("_Map_base::at");
            }
            current = tree->addChild(treeNode[parent]);
        }
        // Ids may arrive in any order. Node 4 on an empty vector grows it to five entries, with 0
        // to 3 left as unmapped.
        if (node >= treeNode.size()) {
            treeNode.resize(static_cast<std::size_t>(node) + 1, 0);
        }
        treeNode[node] = current;
        // Labels are taken from the forest rather than read, which is acceptable because each node
        // is visited once and the forest is discarded on return.
        tree->setVertexLabel(TreeDecomposition::BAG_LABEL, current,
                             mutableForest->transferVertexLabel(GraphDecomposition::BAG_LABEL, node));
        tree->setVertexLabel(TreeDecomposition::INDUCED_EDGES_LABEL, current,
                             mutableForest->transferVertexLabel(GraphDecomposition::INDUCED_EDGES_LABEL, node));
    });
    return tree.release();
}

void BucketEliminationTreeDecompositionAlgorithm::setManipulationOperations(
    const std::vector<IDecompositionManipulationOperation *> &manipulationOperations) {
    operations_.set(manipulationOperations);
}

void BucketEliminationTreeDecompositionAlgorithm::addManipulationOperation(
    IDecompositionManipulationOperation *manipulationOperation) {
    operations_.add(manipulationOperation);
}

void BucketEliminationTreeDecompositionAlgorithm::addManipulationOperations(
    const std::vector<IDecompositionManipulationOperation *> &manipulationOperations) {
    operations_.add(manipulationOperations);
}

BucketEliminationTreeDecompositionAlgorithm *BucketEliminationTreeDecompositionAlgorithm::clone() const {
    // The caller owns the new object.
    return new BucketEliminationTreeDecompositionAlgorithm(*this);
}

const std::vector<ILabelingFunction *> &BucketEliminationTreeDecompositionAlgorithm::labelingFunctions() const {
    // The reference must not outlive this object.
    return operations_.labelingFunctions();
}

const std::vector<ITreeDecompositionManipulationOperation *> &
BucketEliminationTreeDecompositionAlgorithm::manipulationOperations() const {
    return operations_.operations();
}

} // namespace quarn
