#include "Computation.hpp"

#include "Application.hpp"

#include <algorithm>
#include <cassert>
#include <iostream>
#include <memory>

Computation::Computation(short level, NTYPE type) : quantifierLevel_(level), nodeType_(type) {}

Computation::Computation(short level, const std::vector<NTYPE>& sequence, BDD bdd)
    : quantifierLevel_(0), nodeType_(LEAF) {
    init(level, sequence, std::move(bdd));
}

// Deletes the subtree with an explicit stack, so that deep chains cannot exhaust the call stack.
Computation::~Computation() {
    std::vector<Computation*> pending;
    pending.swap(children_);
    while (!pending.empty()) {
        Computation* c = pending.back();
        pending.pop_back();
        pending.insert(pending.end(), c->children_.begin(), c->children_.end());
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
    if (isLeaf())
        return static_cast<int>(bdd_.nodeCount());
    int result = 0;
    for (const Computation* child : children_)
        result = std::max(result, child->maxBDDsize());
    return result;
}

void Computation::apply(Computation& c, const std::function<BDD(const BDD&)>& f) {
    if (c.isLeaf()) {
        c.bdd_ = f(c.bdd_);
        return;
    }
    for (Computation* child : c.children_)
        apply(*child, f);
}

Computation* Computation::apply(const Application& app, const Computation& a, const Computation& b,
                                const std::function<BDD(const BDD&, const BDD&)>& f) {
    std::unique_ptr<Computation> r(new Computation(a.level(), a.type()));
    r->splitVariables_ = a.splitVariables_;
    for (const BDD& v : b.splitVariables_)
        if (std::find(r->splitVariables_.begin(), r->splitVariables_.end(), v) == r->splitVariables_.end())
            r->splitVariables_.push_back(v);
    if (a.isLeaf()) {
        r->bdd_ = f(a.bdd_, b.bdd_);
        return r.release();
    }
    r->children_.reserve(a.children_.size() * b.children_.size());
    for (const Computation* x : a.children_)
        for (const Computation* y : b.children_)
            r->children_.push_back(apply(app, *x, *y, f));
    return r.release();
}

void Computation::addSplitVariable(const Application& app, Computation& c, const BDD& variable, int level) {
    if (c.level() == level) {
        c.splitVariables_.push_back(variable);
        return;
    }
    for (Computation* child : c.children_)
        addSplitVariable(app, *child, variable, level);
}

Computation* Computation::copy(const Computation& c) {
    std::unique_ptr<Computation> r(new Computation(c.level(), c.type()));
    r->splitVariables_ = c.splitVariables_;
    if (c.isLeaf()) {
        r->bdd_ = c.bdd_;
    } else {
        r->children_.reserve(c.children_.size());
        for (const Computation* child : c.children_)
            r->children_.push_back(copy(*child));
    }
    return r.release();
}

void Computation::split(const Application& app, Computation& c, const BDD& variable, int level) {
    if (c.level() != level) {
        for (Computation* child : c.children_)
            split(app, *child, variable, level);
        return;
    }
    const short d = c.depth(app);
    if (d == 1 && (c.isExistentiallyQuantified() || c.isUniversiallyQuantified())) {
        // The node's only child is its leaf: quantify directly.
        assert(!c.children_.empty() && c.children_.front()->isLeaf());
        if (c.children_.empty())
            return;
        Computation& leaf = *c.children_.front();
        if (c.isExistentiallyQuantified())
            leaf.bdd_ = leaf.bdd_.ExistAbstract(variable, 0);
        else
            leaf.bdd_ = leaf.bdd_.UnivAbstract(variable);
        return;
    }
    const BDD negated = !variable;
    const std::size_t count = c.children_.size();
    std::vector<Computation*> copies;
    copies.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        Computation* x = c.children_[i];
        Computation* y = copy(*x);
        copies.push_back(y);
        apply(*x, [&variable](const BDD& g) { return g.Restrict(variable); });
        apply(*y, [&negated](const BDD& g) { return g.Restrict(negated); });
    }
    c.children_.insert(c.children_.end(), copies.begin(), copies.end());
}

void Computation::conditionalSplit(const Application& app, Computation& c, int maxSize, bool keepOutermost) {
    if (c.isLeaf())
        return;
    for (std::size_t i = 0; i < c.children_.size(); ++i)
        conditionalSplit(app, *c.children_[i], maxSize, keepOutermost);
    if (keepOutermost && c.level() == 1)
        return;
    while (!c.splitVariables_.empty() && c.maxBDDsize() > maxSize) {
        BDD v = c.splitVariables_.back();
        c.splitVariables_.pop_back();
        split(app, c, v, c.level());
    }
}

int Computation::compareRecursively(const Computation* a, const Computation* b) {
    if (a->isLeaf() && b->isLeaf())
        return a->bdd_ == b->bdd_ ? 0 : -1;
    if (a->children_.size() != b->children_.size())
        return -1;
    for (const Computation* x : a->children_) {
        bool found = false;
        for (const Computation* y : b->children_) {
            if (compareRecursively(x, y) == 0) {
                found = true;
                break;
            }
        }
        if (!found)
            return -1;
    }
    return 0;
}

namespace {

void collectAtLevel(const Computation& c, int level, std::vector<const Computation*>& out) {
    if (c.level() == level) {
        out.push_back(&c);
        return;
    }
    for (const Computation* child : c.getChildren())
        collectAtLevel(*child, level, out);
}

} // namespace

std::vector<const Computation*> Computation::getAllAtLevel(const Application&, const Computation& c, int level) {
    std::vector<const Computation*> result;
    collectAtLevel(c, level, result);
    return result;
}

void Computation::printCompact(const Application& app, unsigned int node, std::string indent) const {
    if (!isLeaf()) {
        std::cout << "Cube" << std::endl;
        BDD cube = app.getCudd()->bddOne();
        for (const BDD& v : splitVariables_)
            cube = cube & v;
        cube.print(0, 2);
        std::cout << "{";
        for (const Computation* child : children_)
            child->printCompact(app, node, indent + " ");
        std::cout << "}";
        return;
    }
    if (bdd_ == app.getCudd()->bddZero()) {
        std::cout << "[B]";
    } else if (bdd_ == app.getCudd()->bddOne()) {
        std::cout << "[T]";
    } else {
        std::cout << "[" << bdd_.nodeCount() << "]" << std::flush;
        bdd_.print(0, 2);
    }
}

void Computation::print() const {
    if (!children_.empty()) {
        std::cout << "{ ";
        for (const Computation* child : children_)
            child->print();
        std::cout << "} ";
        return;
    }
    std::cout << std::endl;
    bdd_.print(0, 2);
    std::cout << std::endl;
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
