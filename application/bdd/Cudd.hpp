#pragma once

#include <limits>

class BDD;

// The BDD manager, a thin layer over BuDDy with the object interface the
// solvers are written against. BuDDy keeps one global node table, so at most
// one Cudd lives at a time, and every BDD must be destroyed before it.
//
// Failures inside the package (out of memory, an empty or stale handle passed
// to an operation, a negative variable index) print "Error: " and the
// package's message on standard error and end the process with status 2.
class Cudd {
public:
    static constexpr unsigned int UNIQUE_SLOTS = 256;
    static constexpr unsigned int CACHE_SLOTS = 262144;

    // The node table starts at about numSlots nodes per variable and the
    // operation cache at most at cacheSize entries; both grow as needed.
    // numVarsZ and maxMemory are accepted and ignored.
    explicit Cudd(unsigned int numVars = 0, unsigned int numVarsZ = 0, unsigned int numSlots = UNIQUE_SLOTS,
                  unsigned int cacheSize = CACHE_SLOTS, unsigned long maxMemory = 0);
    ~Cudd();

    Cudd(Cudd const &) = delete;
    Cudd &operator=(Cudd const &) = delete;

    // Variables never move: variable i stays at level i.
    void AutodynDisable() const;

    // Variable i; an index at or beyond the variable count creates the
    // variables up to it.
    BDD bddVar(int index) const;
    BDD bddOne() const;
    BDD bddZero() const;

    int ReadGarbageCollections() const;
    // Current size of the node table.
    unsigned int ReadSlots() const;

    // Number of non-empty BDD handles alive.
    static long liveHandles();
};

// A reference-counted handle on a function of the manager's variables. A
// default-constructed handle is empty: it compares equal only to other empty
// handles and is neither zero nor one; any other operation on it is a package
// failure.
class BDD {
public:
    // NodeReadIndex of the constants.
    static constexpr unsigned int CONST_INDEX = std::numeric_limits<unsigned int>::max();

    BDD() noexcept = default;
    BDD(BDD const &other);
    BDD(BDD &&other) noexcept;
    BDD &operator=(BDD const &other);
    BDD &operator=(BDD &&other) noexcept;
    ~BDD();

    BDD operator&(BDD const &other) const;
    BDD operator|(BDD const &other) const;
    BDD operator!() const;
    BDD &operator&=(BDD const &other);
    BDD &operator|=(BDD const &other);

    // Same function (handles of one manager are canonical).
    bool operator==(BDD const &other) const { return root_ == other.root_; }
    bool operator!=(BDD const &other) const { return root_ != other.root_; }

    bool IsZero() const;
    bool IsOne() const;

    // Quantification over a conjunction of positive variables; the constant
    // one is the empty cube. The limit is ignored.
    BDD ExistAbstract(BDD const &cube, unsigned int limit = 0) const;
    BDD UnivAbstract(BDD const &cube) const;
    // The cofactor by a literal v or !v (a cube of literals in general).
    BDD Restrict(BDD const &literal) const;

    // Variable index of the top node, CONST_INDEX for a constant.
    unsigned int NodeReadIndex() const;
    // Internal nodes plus one for the constants: a constant counts 1, a
    // literal 2.
    int nodeCount() const;

    // Flushes standard output, then with verbosity >= 1 writes the line
    // "nodes N, leaves L, minterms M" and with verbosity >= 2 one line per
    // disjoint satisfying cube: a character per variable ('0', '1', '-') and
    // " 1". Minterms are counted over nvars variables, or over the support
    // when nvars is 0.
    void print(int nvars, int verbosity = 1) const;

private:
    friend class Cudd;
    explicit BDD(int root);

    int root_ = -1; // BuDDy node; -1 for an empty handle
};
