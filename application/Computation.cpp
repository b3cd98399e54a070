#include "Computation.hpp"

#include "Application.hpp"

#include <algorithm>
#include <cassert>
#include <iostream>
#include <memory>
#include <new>
#include <utility>

// A computation is as deep as the quantifier prefix, which may have tens of thousands of
// levels, so every walk below keeps its own stack instead of recursing. Walks visit children
// in order wherever the order shows in a result.

namespace {

// Calls visit(node) for c and every node below it in pre-order (children in order); visit
// returns false to skip the node's subtree.
template <typename Node, typename Visit> void preOrder(Node& c, Visit visit) {
    std::vector<Node*> stack{&c};
    while (!stack.empty()) {
        Node* node = stack.back();
        stack.pop_back();
        if (!visit(*node))
            continue;
        const auto& children = node->getChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(*it);
    }
}

// Fixed-size slots for the nodes, carved from chunks that grow geometrically and are kept for
// the rest of the run; freed slots are linked through their first word and handed out again
// first. Sanitizer builds take every node from the general allocator, so that its checks see
// each one.
class NodePool {
public:
    static constexpr std::size_t SLOT = 32;

    void* allocate() {
        if (free_ != nullptr) {
            void* slot = free_;
            free_ = *static_cast<void**>(slot);
            return slot;
        }
        if (next_ == end_)
            refill();
        void* slot = next_;
        next_ += SLOT;
        return slot;
    }

    void release(void* slot) noexcept {
        *static_cast<void**>(slot) = free_;
        free_ = slot;
    }

private:
    static constexpr std::size_t FIRST_CHUNK = std::size_t(64) << 10;
    static constexpr std::size_t LARGEST_CHUNK = std::size_t(4) << 20;

    void refill() {
        const std::size_t bytes = chunkSize_;
        // The first slot of a chunk links the chunks, so that all stay reachable.
        auto* chunk = static_cast<char*>(std::malloc(bytes));
        if (chunk == nullptr)
            throw std::bad_alloc();
        *reinterpret_cast<void**>(chunk) = chunks_;
        chunks_ = chunk;
        next_ = chunk + SLOT;
        end_ = chunk + bytes / SLOT * SLOT;
        chunkSize_ = std::min(chunkSize_ * 2, LARGEST_CHUNK);
    }

    void* free_ = nullptr;
    char* next_ = nullptr;
    char* end_ = nullptr;
    void* chunks_ = nullptr;
    std::size_t chunkSize_ = FIRST_CHUNK;
};

#ifndef TDQSAT_SANITIZED
NodePool nodePool;
#endif

const std::vector<BDD> NO_VARIABLES;

} // namespace

static_assert(sizeof(Computation) <= NodePool::SLOT, "a node must fit a pool slot");

void* Computation::operator new(std::size_t size) {
#ifndef TDQSAT_SANITIZED
    if (size == sizeof(Computation))
        return nodePool.allocate();
#endif
    return ::operator new(size);
}

void Computation::operator delete(void* p, std::size_t size) noexcept {
#ifndef TDQSAT_SANITIZED
    if (size == sizeof(Computation)) {
        nodePool.release(p);
        return;
    }
#else
    static_cast<void>(size);
#endif
    ::operator delete(p);
}

Computation::Computation(short level, NTYPE type)
    : quantifierLevel_(level), nodeType_(static_cast<unsigned char>(type)), splitVariables_(nullptr) {}

Computation::Computation(short level, const std::vector<NTYPE>& sequence, BDD bdd)
    : quantifierLevel_(0), nodeType_(LEAF), splitVariables_(nullptr) {
    init(level, sequence, std::move(bdd));
}

// Deletes the whole subtree depth-first in one pass and allocates nothing, so that a computation
// can be torn down when memory has run out (the usual reason a large one is torn down early).
// Children are taken off the back of their lists as the walk goes down; a node on the path keeps
// its parent in the field of its split variables, which it no longer needs. Leaves are deleted
// without a visit of their own.
Computation::~Computation() {
    clearSplitVariables();
    Computation* node = this;
    while (true) {
        if (!node->children_.empty()) {
            Computation* child = node->children_.back();
            node->children_.pop_back();
            if (child->children_.empty()) {
                delete child;
            } else {
                child->clearSplitVariables();
                child->teardownParent_ = node;
                node = child;
            }
            continue;
        }
        if (node == this)
            return;
        Computation* parent = node->teardownParent_;
        node->splitVariables_ = nullptr;
        delete node;
        node = parent;
    }
}

const std::vector<BDD>& Computation::getSplitVariables() const {
    return splitVariables_ != nullptr ? *splitVariables_ : NO_VARIABLES;
}

std::vector<BDD>& Computation::getSplitVariables() {
    if (splitVariables_ == nullptr)
        splitVariables_ = new std::vector<BDD>();
    return *splitVariables_;
}

void Computation::init(short level, const std::vector<NTYPE>& sequence, BDD bdd) {
    Computation* node = this;
    while (true) {
        assert(level >= 1 && static_cast<std::size_t>(level) <= sequence.size());
        node->quantifierLevel_ = level;
        node->nodeType_ = static_cast<unsigned char>(sequence[level - 1]);
        node->clearSplitVariables();
        if (node->nodeType_ == LEAF) {
            node->bdd_ = std::move(bdd);
            return;
        }
        for (Computation* child : node->children_)
            delete child;
        node->children_.clear();
        Computation* child = new Computation(static_cast<short>(level + 1), LEAF);
        node->children_.push_back(child);
        node = child;
        ++level;
    }
}

void Computation::insert(Computation* child) { children_.push_back(child); }

short Computation::depth(const Application& app) const {
    return static_cast<short>(static_cast<short>(app.getQuantifierSequence().size()) - quantifierLevel_);
}

int Computation::maxBDDsize() const {
    int result = 0;
    preOrder(*this, [&result](const Computation& node) {
        if (node.isLeaf())
            result = std::max(result, static_cast<int>(node.bdd_.nodeCount()));
        return !node.isLeaf();
    });
    return result;
}

void Computation::apply(Computation& c, const std::function<BDD(const BDD&)>& f) { transformLeaves(c, f); }

Computation* Computation::apply(const Application&, const Computation& a, const Computation& b,
                                const std::function<BDD(const BDD&, const BDD&)>& f) {
    return join(a, b, f);
}

Computation* Computation::joinedNode(const Computation& x, const Computation& y) {
    auto* r = new Computation(x.level(), x.type());
    r->copySplitVariables(x);
    if (y.hasSplitVariables()) {
        std::vector<BDD>& variables = r->getSplitVariables();
        for (const BDD& v : *y.splitVariables_)
            if (std::find(variables.begin(), variables.end(), v) == variables.end())
                variables.push_back(v);
    }
    return r;
}

void Computation::addSplitVariable(const Application&, Computation& c, const BDD& variable, int level) {
    preOrder(c, [&](Computation& node) {
        if (node.level() != level)
            return true;
        node.getSplitVariables().push_back(variable);
        return false;
    });
}

// Deep copy of c in pre-order; leaf(original, copy) sets the copy's BDD and may change the
// original's (c is then not const). The stack is the walk's, passed in so that it can be reused.
template <typename Node, typename Leaf>
Computation* Computation::copyTree(Node& c, Leaf leaf, std::vector<std::pair<Node*, Computation*>>& stack) {
    auto copyNode = [&leaf](Node& x) {
        auto* r = new Computation(x.level(), x.type());
        r->copySplitVariables(x);
        if (x.isLeaf())
            leaf(x, *r);
        return r;
    };
    std::unique_ptr<Computation> root(copyNode(c));
    stack.assign(1, {&c, root.get()});
    while (!stack.empty()) {
        const auto [from, to] = stack.back();
        stack.pop_back();
        if (from->isLeaf())
            continue;
        // Leaves are copied whole by copyNode; only inner children wait on the stack.
        to->children_.reserve(from->children_.size());
        for (Computation* child : from->children_)
            to->children_.push_back(copyNode(*child));
        for (std::size_t i = from->children_.size(); i-- > 0;)
            if (!from->children_[i]->isLeaf())
                stack.emplace_back(from->children_[i], to->children_[i]);
    }
    return root.release();
}

Computation* Computation::copy(const Computation& c) {
    std::vector<std::pair<const Computation*, Computation*>> stack;
    return copyTree(c, [](const Computation& from, Computation& to) { to.bdd_ = from.bdd_; }, stack);
}

namespace {

// The nodes of the given level at or below c, in child order, without descending below them.
template <typename Node> std::vector<Node*> nodesAtLevel(Node& c, int level) {
    std::vector<Node*> result;
    preOrder(c, [&](Node& node) {
        if (node.level() != level)
            return true;
        result.push_back(&node);
        return false;
    });
    return result;
}

} // namespace

void Computation::split(const Application& app, Computation& c, const BDD& variable, int level) {
    const BDD negated = !variable;
    std::vector<std::pair<Computation*, Computation*>> stack;
    for (Computation* node : nodesAtLevel(c, level)) {
        const short d = node->depth(app);
        if (d == 1 && (node->isExistentiallyQuantified() || node->isUniversiallyQuantified())) {
            // The node's only child is its leaf: quantify directly.
            assert(!node->children_.empty() && node->children_.front()->isLeaf());
            if (node->children_.empty())
                continue;
            Computation& leaf = *node->children_.front();
            if (node->isExistentiallyQuantified())
                leaf.bdd_ = leaf.bdd_.ExistAbstract(variable, 0);
            else
                leaf.bdd_ = leaf.bdd_.UnivAbstract(variable);
            continue;
        }
        // Each child is copied and both are restricted in the same walk: the copy by the
        // negation, the child itself by the variable.
        const std::size_t count = node->children_.size();
        node->children_.reserve(2 * count);
        for (std::size_t i = 0; i < count; ++i)
            node->children_.push_back(copyTree(
                *node->children_[i],
                [&](Computation& from, Computation& to) {
                    to.bdd_ = from.bdd_.Restrict(negated);
                    from.bdd_ = from.bdd_.Restrict(variable);
                },
                stack));
    }
}

void Computation::conditionalSplit(const Application& app, Computation& c, int maxSize, bool keepOutermost) {
    // Every node after all nodes below it. A node's splits change only its own subtree, so the
    // order among sibling subtrees does not matter; the copies a split appends are copies of
    // children already handled and are not visited again.
    std::vector<Computation*> nodes;
    preOrder(c, [&nodes](Computation& node) {
        nodes.push_back(&node);
        return true;
    });
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        Computation& node = **it;
        if (node.isLeaf() || (keepOutermost && node.level() == 1))
            continue;
        while (node.hasSplitVariables() && node.maxBDDsize() > maxSize) {
            BDD v = node.splitVariables_->back();
            node.splitVariables_->pop_back();
            split(app, node, v, node.level());
        }
    }
}

int Computation::compareRecursively(const Computation* a, const Computation* b) {
    // Emulates the recursive search: a frame compares a's child i with b's children from j on.
    struct Frame {
        const Computation* a;
        const Computation* b;
        std::size_t i;
        std::size_t j;
    };
    std::vector<Frame> stack;
    int result = 0;
    // Decides (x, y) at once, or pushes a frame for it and returns false.
    auto begin = [&](const Computation* x, const Computation* y) {
        if (x->isLeaf() && y->isLeaf())
            result = x->bdd_ == y->bdd_ ? 0 : -1;
        else if (x->children_.size() != y->children_.size())
            result = -1;
        else if (x->children_.empty())
            result = 0;
        else {
            stack.push_back({x, y, 0, 0});
            return false;
        }
        return true;
    };
    if (begin(a, b))
        return result;
    while (true) {
        const Frame top = stack.back();
        if (!begin(top.a->children_[top.i], top.b->children_[top.j]))
            continue;
        // Hand the result up until a frame has a further pair to compare.
        while (true) {
            Frame& f = stack.back();
            if (result == 0) {
                f.j = 0;
                if (++f.i < f.a->children_.size())
                    break;
            } else if (++f.j < f.b->children_.size()) {
                break;
            }
            stack.pop_back();
            if (stack.empty())
                return result;
        }
    }
}

std::vector<const Computation*> Computation::getAllAtLevel(const Application&, const Computation& c, int level) {
    return nodesAtLevel(c, level);
}

void Computation::printCompact(const Application& app, unsigned int, std::string) const {
    // (node, next child); a node is opened when first met and closed after its last child.
    std::vector<std::pair<const Computation*, std::size_t>> stack{{this, 0}};
    while (!stack.empty()) {
        auto& [node, next] = stack.back();
        if (node->isLeaf()) {
            if (node->bdd_ == app.getCudd()->bddZero()) {
                std::cout << "[B]";
            } else if (node->bdd_ == app.getCudd()->bddOne()) {
                std::cout << "[T]";
            } else {
                std::cout << "[" << node->bdd_.nodeCount() << "]" << std::flush;
                node->bdd_.print(0, 2);
            }
            stack.pop_back();
            continue;
        }
        if (next == 0) {
            std::cout << "Cube" << std::endl;
            BDD cube = app.getCudd()->bddOne();
            for (const BDD& v : node->getSplitVariables())
                cube = cube & v;
            cube.print(0, 2);
            std::cout << "{";
        }
        if (next == node->children_.size()) {
            std::cout << "}";
            stack.pop_back();
            continue;
        }
        const Computation* child = node->children_[next++];
        stack.emplace_back(child, 0);
    }
}

void Computation::print() const {
    std::vector<std::pair<const Computation*, std::size_t>> stack{{this, 0}};
    while (!stack.empty()) {
        auto& [node, next] = stack.back();
        if (node->children_.empty()) {
            std::cout << std::endl;
            node->bdd_.print(0, 2);
            std::cout << std::endl;
            stack.pop_back();
            continue;
        }
        if (next == 0)
            std::cout << "{ ";
        if (next == node->children_.size()) {
            std::cout << "} ";
            stack.pop_back();
            continue;
        }
        const Computation* child = node->children_[next++];
        stack.emplace_back(child, 0);
    }
}

void Computation::printDuplicateBDDs(const Application& app, const Computation& c) {
    std::cout << "Duplicates: " << std::endl;
    const std::size_t levels = app.getQuantifierSequence().size();
    for (std::size_t i = 1; i <= levels; ++i) {
        const std::vector<const Computation*> nodes = getAllAtLevel(app, c, static_cast<int>(i));
        std::vector<int> counts(nodes.size(), 1);
        for (std::size_t j = 0; j < nodes.size(); ++j)
            for (std::size_t k = j + 1; k < nodes.size(); ++k)
                if (counts[k] > 0 && compareRecursively(nodes[j], nodes[k]) == 0) {
                    counts[j] += 1;
                    counts[k] = 0;
                }
        if (i == levels)
            std::cout << "BDDs:    ";
        else
            std::cout << "level " << i << ": ";
        for (int count : counts)
            std::cout << count << " ";
        std::cout << std::endl;
    }
}
