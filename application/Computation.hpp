#ifndef TDQSAT_COMPUTATION_HPP
#define TDQSAT_COMPUTATION_HPP

#include "Types.hpp"
#include "bdd/Cudd.hpp"

#include <functional>
#include <string>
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
class Computation {
public:
    Computation(short level, NTYPE type);
    // The chain from level down to a leaf holding bdd, typed by the sequence.
    Computation(short level, const std::vector<NTYPE>& sequence, BDD bdd);
    ~Computation();

    Computation(const Computation&) = delete;
    Computation& operator=(const Computation&) = delete;

    // Re-initialises the node as the chain from level down to a leaf holding bdd; needs
    // 1 <= level <= |sequence| and a LEAF entry at or after index level - 1.
    void init(short level, const std::vector<NTYPE>& sequence, BDD bdd);
    // Appends child; the node takes ownership.
    void insert(Computation* child);

    short level() const { return quantifierLevel_; }
    NTYPE type() const { return nodeType_; }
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
    const std::vector<BDD>& getSplitVariables() const { return splitVariables_; }
    std::vector<BDD>& getSplitVariables() { return splitVariables_; }
    const std::vector<Computation*>& getChildren() const { return children_; }
    // Owned children: whoever removes one from the list deletes it.
    std::vector<Computation*>& getChildren() { return children_; }

    // Compact form on standard output; node and indent are only passed down.
    void printCompact(const Application& app, unsigned int node, std::string indent) const;
    // Debugging aid.
    void print() const;

    // Replaces every leaf BDD b below c by f(b).
    static void apply(Computation& c, const std::function<BDD(const BDD&)>& f);
    // The join of two computations of the same level: split variables of a, then those of b not
    // yet present; leaves combined by f, inner children paired as a cross product (a's child
    // first). The result is new and owned by the caller.
    static Computation* apply(const Application& app, const Computation& a, const Computation& b,
                              const std::function<BDD(const BDD&, const BDD&)>& f);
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
    short quantifierLevel_;
    NTYPE nodeType_;
    BDD bdd_;                             // leaves only; inner nodes keep an empty handle
    std::vector<BDD> splitVariables_;     // in order of addition, repeats possible
    std::vector<Computation*> children_;  // owned; the order is significant
};

#endif
