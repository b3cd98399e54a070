/*
 * Turns lists of parents and bags into trees, prints trees as text and checks them against the
 * rules of a tree decomposition or a normal form. The checkers return a string that is empty on
 * success, so a test can compare it with "" and see the faults when it fails. Node ids follow
 * insertion order from 1, and both the printed text and the random generator count on that. The
 * generator draws parents, bags and hyperedges first, then passes them to makeTree and finally to
 * induceEdges, which needs the bags in place.
 */
#ifndef TEST_LIBRARY_DECOMPOSITIONSHAPES_HPP
#define TEST_LIBRARY_DECOMPOSITIONSHAPES_HPP

// Builds small tree decompositions by hand and checks the shapes the
// manipulation operations promise.

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "FilteredHyperedgeCollection.hpp"
#include "Hyperedge.hpp"
#include "IMultiHypergraph.hpp"
#include "ITreeDecomposition.hpp"
#include "TreeDecomposition.hpp"

namespace shapes {

using quarn::vertex_t;

struct NodeSpec {
    vertex_t parent; // 0 for the root; must be created earlier
    std::vector<vertex_t> bag;
};

// Node i + 1 of the result is nodes[i].
inline std::unique_ptr<quarn::TreeDecomposition> makeTree(const std::vector<NodeSpec> &nodes) {
    std::unique_ptr<quarn::TreeDecomposition> tree(new quarn::TreeDecomposition());
    for (const NodeSpec &spec : nodes) {
        // The parent has to exist already, so a list names parents before their children: {{0,
        // {1}}, {1, {1, 2}}} gives root 1 and its child 2.
        vertex_t node = spec.parent == 0 ? tree->insertRoot() : tree->addChild(spec.parent);
        tree->setBagContent(node, spec.bag);
    }
    return tree;
}

// Gives every node the hyperedges (by position in `edges`) that lie inside its bag.
inline void induceEdges(quarn::IMutableTreeDecomposition &tree,
                        const std::shared_ptr<std::vector<quarn::Hyperedge>> &edges) {
    for (vertex_t node : tree.vertices()) {
        std::vector<vertex_t> bag = tree.bagContentVector(node);
        std::vector<std::size_t> positions;
        for (std::size_t i = 0; i < edges->size(); ++i) {
            const std::vector<vertex_t> &sorted = (*edges)[i].sortedElements();
            // std::includes needs both ranges ascending, hence sortedElements() and not the order
            // in which the hyperedge was written.
            if (std::includes(bag.begin(), bag.end(), sorted.begin(), sorted.end()))
                positions.push_back(i);
        }
        // The positions count from 0 in the shared vector; they are not hyperedge ids.
        tree.setInducedHyperedges(node, quarn::FilteredHyperedgeCollection(edges, positions));
    }
}

// An empty bag gives "{}", and 1, 2 gives "{1,2}" without spaces.
inline std::string bagText(const std::vector<vertex_t> &bag) {
    std::ostringstream out;
    out << "{";
    for (std::size_t i = 0; i < bag.size(); ++i)
        out << (i == 0 ? "" : ",") << bag[i];
    out << "}";
    return out.str();
}

// "id<parent{bag}" for every node, ascending ids.
inline std::string describe(const quarn::ITreeDecomposition &tree) {
    std::ostringstream out;
    // A space follows the last node too, so expected strings end with one: a root 1 with bag {1}
    // reads "1<0{1} ".
    for (vertex_t node : tree.vertices())
        out << node << "<" << tree.parent(node) << bagText(tree.bagContentVector(node)) << " ";
    return out.str();
}

// Keeps the order of the node's collection and does not remove repeats.
inline std::vector<quarn::id_t> inducedIds(const quarn::ITreeDecomposition &tree, vertex_t node) {
    std::vector<quarn::id_t> ids;
    for (const quarn::Hyperedge &edge : tree.inducedHyperedges(node))
        ids.push_back(edge.id());
    return ids;
}

// Empty when the tree is a rooted tree decomposition of the hyperedges: bags
// ascending, every hyperedge inside some bag, the nodes holding a vertex
// connected, induced hyperedges inside their bag. Otherwise what is wrong.
inline std::string checkDecomposition(const quarn::ITreeDecomposition &tree,
                                      const std::vector<std::vector<vertex_t>> &hyperedges) {
    // Faults are collected, not returned at the first one, so a failing test shows them together.
    std::ostringstream error;
    std::vector<vertex_t> nodes(tree.vertices().begin(), tree.vertices().end());
    std::size_t roots = 0;
    // Maps a vertex to the nodes whose bags hold it. The lists come out ascending because the
    // nodes are visited by ascending id, and the binary search further down depends on that.
    std::map<vertex_t, std::vector<vertex_t>> holders;
    for (vertex_t node : nodes) {
        if (tree.parent(node) == 0)
            ++roots;
        std::vector<vertex_t> bag = tree.bagContentVector(node);
        // is_sorted accepts equal neighbours, so adjacent_find is needed to reject a bag such as
        // {1, 1, 2}.
        if (!std::is_sorted(bag.begin(), bag.end()) || std::adjacent_find(bag.begin(), bag.end()) != bag.end())
            error << "bag of " << node << " not ascending; ";
        for (vertex_t v : bag)
            holders[v].push_back(node);
        for (const quarn::Hyperedge &edge : tree.inducedHyperedges(node)) {
            const std::vector<vertex_t> &sorted = edge.sortedElements();
            if (!std::includes(bag.begin(), bag.end(), sorted.begin(), sorted.end()))
                error << "edge " << edge.id() << " induced at " << node << " outside its bag; ";
        }
    }
    // A tree without nodes may have no root. It still fails below if there are hyperedges to
    // cover.
    if (!nodes.empty() && roots != 1)
        error << roots << " roots; ";
    for (std::size_t i = 0; i < hyperedges.size(); ++i) {
        std::vector<vertex_t> sorted = hyperedges[i];
        std::sort(sorted.begin(), sorted.end());
        // std::includes counts repeats, so {1, 1, 2} would not fit into the bag {1, 2} unless
        // duplicates were dropped first.
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        bool covered = false;
        for (vertex_t node : nodes) {
            std::vector<vertex_t> bag = tree.bagContentVector(node);
            covered = covered || std::includes(bag.begin(), bag.end(), sorted.begin(), sorted.end());
        }
        if (!covered)
            error << "hyperedge " << i << " in no bag; ";
    }
    // A vertex's nodes are connected when exactly one of them has a parent without it.
    for (const auto &entry : holders) {
        // On a path 1-2-3 with a vertex in nodes 1 and 3 only, node 1 is a top as the root and
        // node 3 is one because node 2 lacks the vertex. That makes two tops, so two separate
        // parts.
        std::size_t tops = 0;
        for (vertex_t node : entry.second) {
            vertex_t parent = tree.parent(node);
            if (parent == 0 || !std::binary_search(entry.second.begin(), entry.second.end(), parent))
                ++tops;
        }
        if (tops != 1)
            error << "vertex " << entry.first << " in " << tops << " separate parts; ";
    }
    return error.str();
}

// The flags are checked independently: setting one does not switch on a weaker one. With none set,
// any tree passes.
struct NormalForm {
    bool joinChildrenShareBag = false; // weak and above
    bool atMostTwoChildren = false;    // semi and above
    bool singleSteps = false;          // normalized: no exchange node, forget and introduce at most one (leaves aside)
    bool emptyRoot = false;
    bool emptyLeaves = false;
    bool path = false;
};

// Empty when the tree has the shape; otherwise what is wrong.
inline std::string checkNormalForm(const quarn::ITreeDecomposition &tree, const NormalForm &form) {
    std::ostringstream error;
    for (vertex_t node : tree.vertices()) {
        std::size_t children = tree.childCount(node);
        std::vector<vertex_t> bag = tree.bagContentVector(node);
        if (form.joinChildrenShareBag && children > 1)
            for (vertex_t child : tree.children(node))
                if (tree.bagContentVector(child) != bag)
                    error << "child " << child << " of join node " << node << " has another bag; ";
        if (form.atMostTwoChildren && children > 2)
            error << node << " has " << children << " children; ";
        if (form.path && children > 1)
            error << node << " has " << children << " children in a path; ";
        // Both counts come from the tree itself, so this branch tests what the decomposition
        // reports, not a fresh comparison of bags.
        if (form.singleSteps) {
            std::size_t forgotten = tree.forgottenVertexCount(node);
            std::size_t introduced = tree.introducedVertexCount(node);
            if (forgotten > 1)
                error << node << " forgets " << forgotten << "; ";
            // Leaves are exempt because they may bring in their whole bag at once.
            if (children > 0 && introduced > 1)
                error << node << " introduces " << introduced << "; ";
            if (forgotten > 0 && introduced > 0)
                error << node << " is an exchange node; ";
        }
        // A lone root has no children and so counts as a leaf here.
        if (form.emptyLeaves && children == 0 && !bag.empty())
            error << "leaf " << node << " has bag " << bagText(bag) << "; ";
    }
    // The vertex count is tested first so that root() is not asked of an empty tree.
    if (form.emptyRoot && tree.vertexCount() > 0 && tree.bagSize(tree.root()) != 0)
        error << "root has a bag; ";
    return error.str();
}

} // namespace shapes

#endif

#ifndef TEST_LIBRARY_DECOMPOSITIONSHAPES_RANDOM
#define TEST_LIBRARY_DECOMPOSITIONSHAPES_RANDOM

#include <random>

#include "ILabelCollection.hpp"
#include "ILabelingFunction.hpp"
#include "Label.hpp"

namespace shapes {

// The two lists run in parallel: hyperedges[i] holds the same vertices as (*edges)[i], whose id is
// i + 1.
struct RandomDecomposition {
    std::unique_ptr<quarn::TreeDecomposition> tree;
    std::vector<std::vector<vertex_t>> hyperedges;
    std::shared_ptr<std::vector<quarn::Hyperedge>> edges;
};

// A valid decomposition: a random tree (some nodes with many children), each
// vertex in a random connected part of it, hyperedges drawn from the bags.
inline RandomDecomposition randomDecomposition(unsigned seed, std::size_t nodeCount, std::size_t vertexCount) {
    // The generator is the only source of chance, so a seed repeats its case on the same standard
    // library. Adding, dropping or moving a draw changes what later draws produce.
    std::mt19937 random(seed);
    // Slot 0 stays unused so that node ids index directly. Node 1 keeps parent 0 and becomes the
    // root.
    std::vector<vertex_t> parents(nodeCount + 1, 0);
    for (vertex_t node = 2; node <= nodeCount; ++node) {
        // Bias towards a few hubs so that join nodes with many children occur.
        std::uniform_int_distribution<vertex_t> any(1, node - 1);
        // The parent's id is below the node's own, as makeTree needs. About one node in three goes
        // to nodes 1 to 3, capped at node - 1: for node 3 a draw of 3 becomes 2.
        parents[node] = random() % 3 == 0 ? std::min<vertex_t>(node - 1, 1 + random() % 3) : any(random);
    }
    std::vector<std::set<vertex_t>> bags(nodeCount + 1);
    std::vector<std::vector<vertex_t>> children(nodeCount + 1);
    for (vertex_t node = 2; node <= nodeCount; ++node)
        children[parents[node]].push_back(node);
    for (vertex_t v = 1; v <= vertexCount; ++v) {
        std::uniform_int_distribution<vertex_t> any(1, static_cast<vertex_t>(nodeCount));
        // Needs at least one node, otherwise the range from 1 to nodeCount is empty.
        std::vector<vertex_t> frontier{any(random)};
        std::size_t size = 1 + random() % 4;
        std::set<vertex_t> part;
        // Apart from the start, a node enters the frontier only as a neighbour of one already
        // taken, so the part stays connected. It ends up smaller than the drawn size of 1 to 4 if
        // the tree has too few nodes.
        while (!frontier.empty() && part.size() < size) {
            vertex_t node = frontier[random() % frontier.size()];
            frontier.erase(std::find(frontier.begin(), frontier.end(), node));
            if (!part.insert(node).second)
                continue;
            if (parents[node] != 0 && part.count(parents[node]) == 0)
                frontier.push_back(parents[node]);
            for (vertex_t child : children[node])
                if (part.count(child) == 0)
                    frontier.push_back(child);
        }
        for (vertex_t node : part)
            bags[node].insert(v);
    }
    std::vector<NodeSpec> specs;
    for (vertex_t node = 1; node <= nodeCount; ++node)
        specs.push_back(NodeSpec{parents[node], std::vector<vertex_t>(bags[node].begin(), bags[node].end())});
    RandomDecomposition result;
    result.tree = makeTree(specs);
    result.edges = std::make_shared<std::vector<quarn::Hyperedge>>();
    for (vertex_t node = 1; node <= nodeCount; ++node) {
        std::vector<vertex_t> bag(bags[node].begin(), bags[node].end());
        // Skipping empty bags also keeps bag.front() below valid.
        if (bag.empty() || random() % 2 == 0)
            continue;
        // A subset of one bag, so the hyperedge is covered from the start.
        std::vector<vertex_t> edge;
        for (vertex_t v : bag)
            if (random() % 2 == 0)
                edge.push_back(v);
        if (edge.empty())
            edge.push_back(bag.front());
        result.hyperedges.push_back(edge);
        result.edges->emplace_back(static_cast<quarn::id_t>(result.edges->size() + 1), edge);
    }
    // Comes last because a hyperedge drawn from one bag may also lie inside others, and those
    // nodes must list it too.
    induceEdges(*result.tree, result.edges);
    return result;
}

// Labels a node "size" with its bag size plus ten per label it already carries.
class SizeLabeling : public virtual quarn::ILabelingFunction {
public:
    std::string name() const override { return "size"; }
    // A bag of three with one label present gives 13. On a new, empty node it gives 0.
    quarn::ILabel *computeLabel(const std::vector<vertex_t> &bag, const quarn::ILabelCollection &labels) const override {
        return new quarn::Label<int>(static_cast<int>(bag.size() + 10 * labels.labelCount()));
    }
    SizeLabeling *clone() const override { return new SizeLabeling(); }
};

// Nodes carrying a "size" label, with its value.
inline std::map<vertex_t, int> sizeLabels(const quarn::ITreeDecomposition &tree) {
    // Nodes without the label are left out, not entered as 0, so a comparison also shows which
    // nodes were labelled. A label of another type makes the cast throw.
    std::map<vertex_t, int> labels;
    for (vertex_t node : tree.vertices())
        if (tree.isLabeledVertex("size", node))
            labels[node] = dynamic_cast<const quarn::Label<int> &>(tree.vertexLabel("size", node)).value();
    return labels;
}

} // namespace shapes

#endif
