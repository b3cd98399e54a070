#ifndef TDQSAT_COMPUTATION_HPP
#define TDQSAT_COMPUTATION_HPP

#include "ChildList.hpp"
#include "Types.hpp"
#include "bdd/Cudd.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Application;

// A nested formula of BDDs shaped like the quantifier prefix: the root stands at level 1, every
// child of a level-l node at level l + 1, and the nodes below the last quantifier level are
// leaves holding BDDs. An existential node stands for the disjunction of its children, a
// universal one for their conjunction. Split variables wait on a quantifier node until they are
// quantified there, either when the computation is evaluated or by a Shannon split that
// duplicates the node's children restricted to both values of the variable.
//
// A node owns its children. Copies and joins share the leaf diagrams (BDD handles are reference
// counted); only the tree of nodes is duplicated.
//
// Splits create and drop nodes by the million, so a node is kept small (32 bytes: the split
// variables live apart, and only when there are any; a single child needs no array) and nodes
// come from a pool of fixed-size slots instead of the general allocator.
class Computation final {
public:
    Computation(short level, NTYPE type);
    // The chain from level down to a leaf holding bdd, typed by the sequence.
    Computation(short level, const std::vector<NTYPE>& sequence, BDD bdd);
    ~Computation();

    Computation(const Computation&) = delete;
    Computation& operator=(const Computation&) = delete;

    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    // Re-initialises the node as the chain from level down to a leaf holding bdd; needs
    // 1 <= level <= |sequence| and a LEAF entry at or after index level - 1.
    void init(short level, const std::vector<NTYPE>& sequence, BDD bdd);
    // Appends child; the node takes ownership.
    void insert(Computation* child);

    short level() const { return quantifierLevel_; }
    NTYPE type() const { return static_cast<NTYPE>(nodeType_); }
    bool isLeaf() const { return nodeType_ == LEAF; }
    bool isExistentiallyQuantified() const { return nodeType_ == EXISTENTIAL; }
    bool isUniversiallyQuantified() const { return nodeType_ == UNIVERSAL; }
    // Length of the application's quantifier sequence minus the level: 0 for a leaf.
    short depth(const Application& app) const;
    // Largest node count of a leaf BDD below (or at) this node; 0 for an inner node without
    // children.
    int maxBDDsize() const;

    const BDD& getBDD() const { return bdd_; }
    void setBDD(const BDD& bdd) { bdd_ = bdd; }
    bool hasSplitVariables() const { return splitVariables_ != nullptr && !splitVariables_->empty(); }
    const std::vector<BDD>& getSplitVariables() const;
    std::vector<BDD>& getSplitVariables();
    const ChildList& getChildren() const { return children_; }
    // Owned children: whoever removes one from the list deletes it.
    ChildList& getChildren() { return children_; }

    // Compact form on standard output; node and indent are only passed down.
    void printCompact(const Application& app, unsigned int node, std::string indent) const;
    // Debugging aid.
    void print() const;

    // Replaces every leaf BDD b below c by f(b).
    static void apply(Computation& c, const std::function<BDD(const BDD&)>& f);
    // The same for any callable, without an indirect call per leaf.
    template <typename F> static void transformLeaves(Computation& c, F f);
    // The join of two computations of the same level: split variables of a, then those of b not
    // yet present; leaves combined by f, inner children paired as a cross product (a's child
    // first). The result is new and owned by the caller.
    static Computation* apply(const Application& app, const Computation& a, const Computation& b,
                              const std::function<BDD(const BDD&, const BDD&)>& f);
    // The same for any callable, without an indirect call per leaf.
    template <typename F> static Computation* join(const Computation& a, const Computation& b, F f);
    // Appends variable to the split variables of every node of the given level at or below c.
    static void addSplitVariable(const Application& app, Computation& c, const BDD& variable, int level);
    // Deep copy, owned by the caller.
    static Computation* copy(const Computation& c);
    // Eliminates variable at every node of the given level at or below c: by abstraction of the
    // leaf at depth 1, by a Shannon split above.
    static void split(const Application& app, Computation& c, const BDD& variable, int level);
    // Post-order: splits pending variables, last added first, while the node's largest leaf
    // exceeds maxSize; with keepOutermost the level-1 node keeps its variables.
    static void conditionalSplit(const Application& app, Computation& c, int maxSize, bool keepOutermost);
    // 0 when every child of a has an equal child in b (leaves: equal BDDs) and both have as many
    // children; -1 otherwise. Not a one-to-one matching.
    static int compareRecursively(const Computation* a, const Computation* b);
    // The nodes of the given level at or below c, in child order, without descending below them.
    static std::vector<const Computation*> getAllAtLevel(const Application& app, const Computation& c,
                                                         int level);
    // Per level, one count per node; equal later nodes are counted into the first one.
    static void printDuplicateBDDs(const Application& app, const Computation& c);

private:
    // On a node without split variables: takes a copy of those of x.
    void copySplitVariables(const Computation& x) {
        if (x.hasSplitVariables())
            splitVariables_ = new std::vector<BDD>(*x.splitVariables_);
    }
    void clearSplitVariables() {
        if (splitVariables_ != nullptr) {
            delete splitVariables_;
            splitVariables_ = nullptr;
        }
    }
    template <typename Node, typename Leaf>
    static Computation* copyTree(Node& c, Leaf leaf, std::vector<std::pair<Node*, Computation*>>& stack);
    // A node of x's level and type with x's split variables, then those of y not among them.
    static Computation* joinedNode(const Computation& x, const Computation& y);

    short quantifierLevel_;
    unsigned char nodeType_; // an NTYPE
    BDD bdd_;                // leaves only; inner nodes keep an empty handle
    union {
        // In order of addition, repeats possible; null when there were never any.
        std::vector<BDD>* splitVariables_;
        // While the subtree above is torn down: the node's parent on the teardown's path.
        Computation* teardownParent_;
    };
    ChildList children_; // owned; the order is significant
};

template <typename F> void Computation::transformLeaves(Computation& c, F f) {
    // Leaf children are transformed when their parent is visited, without a trip over the stack.
    if (c.isLeaf()) {
        c.bdd_ = f(std::as_const(c.bdd_));
        return;
    }
    std::vector<Computation*> stack{&c};
    while (!stack.empty()) {
        Computation* node = stack.back();
        stack.pop_back();
        for (Computation* child : node->children_)
            if (child->isLeaf())
                child->bdd_ = f(std::as_const(child->bdd_));
        for (auto it = node->children_.rbegin(); it != node->children_.rend(); ++it)
            if (!(*it)->isLeaf())
                stack.push_back(*it);
    }
}

template <typename F> Computation* Computation::join(const Computation& a, const Computation& b, F f) {
    // Each result node is created with its level, type and split variables when its parent
    // is expanded, so the children of every node keep the order (a's child, then b's child).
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
        // Pairs of leaves are combined at once, the others wait on the stack.
        p.r->children_.reserve(p.a->children_.size() * p.b->children_.size());
        for (const Computation* x : p.a->children_)
            for (const Computation* y : p.b->children_) {
                Computation* r = joinedNode(*x, *y);
                p.r->children_.push_back(r);
                if (x->isLeaf())
                    r->bdd_ = f(x->bdd_, y->bdd_);
            }
        std::size_t k = p.r->children_.size();
        for (auto xi = p.a->children_.rbegin(); xi != p.a->children_.rend(); ++xi)
            for (auto yi = p.b->children_.rbegin(); yi != p.b->children_.rend(); ++yi) {
                --k;
                if (!(*xi)->isLeaf())
                    stack.push_back({*xi, *yi, p.r->children_[k]});
            }
    }
    return root.release();
}

#endif
