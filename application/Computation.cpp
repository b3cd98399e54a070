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

} // namespace

Computation::Computation(short level, NTYPE type) : quantifierLevel_(level), nodeType_(type) {}

Computation::Computation(short level, const std::vector<NTYPE>& sequence, BDD bdd)
    : quantifierLevel_(0), nodeType_(LEAF) {
    init(level, sequence, std::move(bdd));
}

namespace {

// Deletes the descendants of c one leaf at a time, allocating nothing: the way out when
// memory has run out. Costs the height of c for every node, and the height is at most the
// number of quantifier levels.
void deleteDescendantsInPlace(std::vector<Computation*>& children) {
    while (!children.empty()) {
        std::vector<Computation*>* list = &children;
        while (!list->back()->getChildren().empty())
            list = &list->back()->getChildren();
        Computation* leaf = list->back();
        list->pop_back();
        delete leaf;
    }
}

} // namespace

// A destructor must not throw: if the walk's own stack cannot grow because memory has run
// out (the usual reason a large computation is torn down early), the rest of that subtree
// is deleted without it.
Computation::~Computation() {
    std::vector<Computation*> pending;
    pending.swap(children_);
    while (!pending.empty()) {
        Computation* c = pending.back();
        pending.pop_back();
        try {
            pending.insert(pending.end(), c->children_.begin(), c->children_.end());
        } catch (const std::bad_alloc&) {
            deleteDescendantsInPlace(c->children_);
        }
        c->children_.clear();
        delete c;
    }
}

void Computation::init(short level, const std::vector<NTYPE>& sequence, BDD bdd) {
    Computation* node = this;
    while (true) {
        assert(level >= 1 && static_cast<std::size_t>(level) <= sequence.size());
        node->quantifierLevel_ = level;
        node->nodeType_ = sequence[level - 1];
        node->splitVariables_.clear();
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

void Computation::apply(Computation& c, const std::function<BDD(const BDD&)>& f) {
    preOrder(c, [&f](Computation& node) {
        if (!node.isLeaf())
            return true;
        node.bdd_ = f(node.bdd_);
        return false;
    });
}

Computation* Computation::apply(const Application&, const Computation& a, const Computation& b,
                                const std::function<BDD(const BDD&, const BDD&)>& f) {
    // Each result node is created with its level, type and split variables when its parent
    // is expanded, so the children of every node keep the order (a's child, then b's child).
    auto joinedNode = [](const Computation& x, const Computation& y) {
        auto* r = new Computation(x.level(), x.type());
        r->splitVariables_ = x.splitVariables_;
        for (const BDD& v : y.splitVariables_)
            if (std::find(r->splitVariables_.begin(), r->splitVariables_.end(), v) == r->splitVariables_.end())
                r->splitVariables_.push_back(v);
        return r;
    };
    std::unique_ptr<Computation> root(joinedNode(a, b));
    struct Pending {
        const Computation* a;
        const Computation* b;
        Computation* r;
    };
    std::vector<Pending> stack{{&a, &b, root.get()}};
    while (!stack.empty()) {
        const Pending p = stack.back();
        stack.pop_back();
        if (p.a->isLeaf()) {
            p.r->bdd_ = f(p.a->bdd_, p.b->bdd_);
            continue;
        }
        p.r->children_.reserve(p.a->children_.size() * p.b->children_.size());
        for (const Computation* x : p.a->children_)
            for (const Computation* y : p.b->children_)
                p.r->children_.push_back(joinedNode(*x, *y));
        std::size_t k = p.r->children_.size();
        for (auto xi = p.a->children_.rbegin(); xi != p.a->children_.rend(); ++xi)
            for (auto yi = p.b->children_.rbegin(); yi != p.b->children_.rend(); ++yi)
                stack.push_back({*xi, *yi, p.r->children_[--k]});
    }
    return root.release();
}

void Computation::addSplitVariable(const Application&, Computation& c, const BDD& variable, int level) {
    preOrder(c, [&](Computation& node) {
        if (node.level() != level)
            return true;
        node.splitVariables_.push_back(variable);
        return false;
    });
}

Computation* Computation::copy(const Computation& c) {
    auto copyNode = [](const Computation& x) {
        auto* r = new Computation(x.level(), x.type());
        r->splitVariables_ = x.splitVariables_;
        if (x.isLeaf())
            r->bdd_ = x.bdd_;
        return r;
    };
    std::unique_ptr<Computation> root(copyNode(c));
    std::vector<std::pair<const Computation*, Computation*>> stack{{&c, root.get()}};
    while (!stack.empty()) {
        const auto [from, to] = stack.back();
        stack.pop_back();
        if (from->isLeaf())
            continue;
        to->children_.reserve(from->children_.size());
        for (const Computation* child : from->children_)
            to->children_.push_back(copyNode(*child));
        for (std::size_t i = from->children_.size(); i-- > 0;)
            stack.emplace_back(from->children_[i], to->children_[i]);
    }
    return root.release();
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
        const std::size_t count = node->children_.size();
        std::vector<Computation*> copies;
        copies.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            Computation* x = node->children_[i];
            copies.push_back(copy(*x));
            apply(*x, [&variable](const BDD& g) { return g.Restrict(variable); });
            apply(*copies.back(), [&negated](const BDD& g) { return g.Restrict(negated); });
        }
        node->children_.insert(node->children_.end(), copies.begin(), copies.end());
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
        while (!node.splitVariables_.empty() && node.maxBDDsize() > maxSize) {
            BDD v = node.splitVariables_.back();
            node.splitVariables_.pop_back();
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
            for (const BDD& v : node->splitVariables_)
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
