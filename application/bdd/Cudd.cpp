#include "bdd/Cudd.hpp"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

// bdd.h names BuDDy's node type BDD, which is our handle class here.
#define BDD BuddyNode
#include <bdd.h>
#undef BDD
// Its C++ part renames a few functions to C++ overloads; we call the C ones.
#undef bdd_init
#undef bdd_ithvar
#undef bdd_nithvar

// Sizing. BuDDy grows the node table only when a garbage collection leaves
// less than MIN_FREE_PERCENT of it free, and then by at most MAX_INCREASE
// nodes. With its defaults (20 %, 50000 nodes) a conjunction of three million
// nodes collects a hundred times and runs six times longer, so the table
// starts at numSlots nodes per variable and doubles until the steps are
// large. The six operation caches (24 bytes an entry) grow with the table at
// one entry per CACHE_RATIO nodes; a cache larger than the table buys little.
namespace {

// BuDDy's constant nodes.
constexpr int FALSE_NODE = 0;
constexpr int TRUE_NODE = 1;

constexpr long MIN_NODES = 1 << 10;
constexpr long MAX_INITIAL_NODES = 1 << 21;
constexpr int MAX_INCREASE = 1 << 24;
constexpr int MIN_FREE_PERCENT = 40;
constexpr int CACHE_RATIO = 4;
constexpr long MIN_CACHE = 1 << 8;

bool managerAlive = false;
long liveHandleCount = 0;
// Variables handed out; BuDDy needs at least one even when this is 0.
int visibleVars = 0;

[[noreturn]] void fail(int code) {
    std::cout.flush();
    std::fflush(stdout);
    std::cerr << "\nError: " << bdd_errstring(code) << std::endl;
    std::fflush(stderr);
    std::_Exit(2);
}

// Must not return into BuDDy or throw through its C frames.
void onError(int code) { fail(code); }

void onGarbageCollection(int, bddGbcStat *) {}

void onResize(int, int) {}

void onReorder(int) {}

void silenceHooks() {
    bdd_error_hook(onError);
    bdd_gbc_hook(onGarbageCollection);
    bdd_resize_hook(onResize);
    bdd_reorder_hook(onReorder);
}

// Whether root is a constant and operand a function: quantifying or restricting the constant
// by the operand leaves it as it is, so the package need not be asked (it would still set up the
// operand).
bool constantUnder(int root, int operand) { return (root == FALSE_NODE || root == TRUE_NODE) && operand >= 0; }

void requireFunction(int root) {
    if (root < 0)
        fail(BDD_ILLBDD);
}

} // namespace

Cudd::Cudd(unsigned int numVars, unsigned int, unsigned int numSlots, unsigned int cacheSize, unsigned long) {
    if (managerAlive || bdd_isrunning())
        throw std::logic_error("Cudd: only one BDD manager may exist at a time");
    if (numVars > INT_MAX)
        fail(BDD_RANGE);
    long nodes = std::clamp(static_cast<long>(numSlots) * std::max(1L, static_cast<long>(numVars)), MIN_NODES,
                            MAX_INITIAL_NODES);
    long cache =
        std::clamp(static_cast<long>(cacheSize), MIN_CACHE, std::max(MIN_CACHE, nodes / CACHE_RATIO));

    silenceHooks();
    int rc = bdd_init(static_cast<int>(nodes), static_cast<int>(cache));
    if (rc < 0)
        fail(rc);
    silenceHooks();
    managerAlive = true;
    bdd_setmaxincrease(MAX_INCREASE);
    bdd_setminfreenodes(MIN_FREE_PERCENT);
    bdd_setcacheratio(CACHE_RATIO);
    bdd_autoreorder(BDD_REORDER_NONE);
    bdd_setvarnum(std::max(1, static_cast<int>(numVars)));
    visibleVars = static_cast<int>(numVars);
}

Cudd::~Cudd() {
    assert(liveHandleCount == 0 && "every BDD must be destroyed before its manager");
    bdd_done();
    managerAlive = false;
    visibleVars = 0;
}

void Cudd::AutodynDisable() const { bdd_autoreorder(BDD_REORDER_NONE); }

BDD Cudd::bddVar(int index) const {
    if (index < 0)
        fail(BDD_VAR);
    if (index >= visibleVars) {
        if (index == INT_MAX)
            fail(BDD_RANGE);
        if (index >= bdd_varnum())
            bdd_setvarnum(index + 1);
        visibleVars = index + 1;
    }
    return BDD(bdd_ithvar(index));
}

BDD Cudd::bddOne() const { return BDD(TRUE_NODE); }

BDD Cudd::bddZero() const { return BDD(FALSE_NODE); }

int Cudd::ReadGarbageCollections() const {
    bddStat stat;
    bdd_stats(&stat);
    return stat.gbcnum;
}

unsigned int Cudd::ReadSlots() const { return static_cast<unsigned int>(bdd_getallocnum()); }

long Cudd::liveHandles() { return liveHandleCount; }

BDD::BDD(int root) : root_(root) {
    assert(root >= 0);
    bdd_addref(root_);
    ++liveHandleCount;
}

BDD::BDD(BDD const &other) : root_(other.root_) {
    if (root_ >= 0) {
        bdd_addref(root_);
        ++liveHandleCount;
    }
}

BDD::BDD(BDD &&other) noexcept : root_(other.root_) { other.root_ = -1; }

BDD &BDD::operator=(BDD const &other) {
    if (this != &other) {
        BDD copy(other);
        std::swap(root_, copy.root_);
    }
    return *this;
}

BDD &BDD::operator=(BDD &&other) noexcept {
    if (this != &other) {
        if (root_ >= 0) {
            bdd_delref(root_);
            --liveHandleCount;
        }
        root_ = other.root_;
        other.root_ = -1;
    }
    return *this;
}

BDD::~BDD() {
    if (root_ >= 0) {
        bdd_delref(root_);
        --liveHandleCount;
    }
}

BDD BDD::operator&(BDD const &other) const { return BDD(bdd_and(root_, other.root_)); }

BDD BDD::operator|(BDD const &other) const { return BDD(bdd_or(root_, other.root_)); }

BDD BDD::operator!() const { return BDD(bdd_not(root_)); }

BDD &BDD::operator&=(BDD const &other) { return *this = *this & other; }

BDD &BDD::operator|=(BDD const &other) { return *this = *this | other; }

bool BDD::IsZero() const { return root_ == FALSE_NODE; }

bool BDD::IsOne() const { return root_ == TRUE_NODE; }

BDD BDD::ExistAbstract(BDD const &cube, unsigned int) const {
    if (constantUnder(root_, cube.root_))
        return *this;
    return BDD(bdd_exist(root_, cube.root_));
}

BDD BDD::UnivAbstract(BDD const &cube) const {
    if (constantUnder(root_, cube.root_))
        return *this;
    return BDD(bdd_forall(root_, cube.root_));
}

BDD BDD::Restrict(BDD const &literal) const {
    // A constant, or a single literal at or above this function's top variable, needs no walk:
    // bdd_restrict would visit every node of a function that does not depend on the variable.
    if (constantUnder(root_, literal.root_))
        return *this;
    if (root_ >= 2 && literal.root_ >= 2) {
        int lo = bdd_low(literal.root_), hi = bdd_high(literal.root_);
        if (lo < 2 && hi < 2 && lo != hi) {
            int literalLevel = bdd_var2level(bdd_var(literal.root_));
            int topLevel = bdd_var2level(bdd_var(root_));
            if (literalLevel < topLevel)
                return *this;
            if (literalLevel == topLevel)
                return BDD(hi == TRUE_NODE ? bdd_high(root_) : bdd_low(root_));
        }
    }
    return BDD(bdd_restrict(root_, literal.root_));
}

unsigned int BDD::NodeReadIndex() const {
    requireFunction(root_);
    if (root_ < 2)
        return CONST_INDEX;
    return static_cast<unsigned int>(bdd_var(root_));
}

int BDD::nodeCount() const {
    requireFunction(root_);
    return bdd_nodecount(root_) + 1;
}

void BDD::print(int nvars, int verbosity) const {
    std::cout.flush();
    std::fflush(stdout);
    requireFunction(root_);
    if (verbosity >= 1) {
        int over = nvars;
        if (over <= 0) {
            BDD support(bdd_support(root_));
            over = bdd_nodecount(support.root_);
        }
        double minterms = 0;
        if (root_ != FALSE_NODE)
            minterms = std::exp2(bdd_satcountln(root_) - bdd_varnum() + over);
        std::cout << "nodes " << nodeCount() << ", leaves " << (root_ < 2 ? 1 : 2) << ", minterms "
                  << minterms << '\n';
    }
    if (verbosity >= 2) {
        // Depth-first over the paths to the constant one, without recursion:
        // a path is as long as there are variables.
        struct Frame {
            int node;
            int next; // 0: low branch next, 1: high branch next, 2: done
        };
        std::string cube(static_cast<std::size_t>(visibleVars), '-');
        std::vector<Frame> stack{{root_, 0}};
        while (!stack.empty()) {
            Frame &top = stack.back();
            if (top.node < 2) {
                if (top.node == TRUE_NODE)
                    std::cout << cube << " 1\n";
                stack.pop_back();
                continue;
            }
            int node = top.node;
            auto var = static_cast<std::size_t>(bdd_var(node));
            if (top.next == 0) {
                top.next = 1;
                cube[var] = '0';
                stack.push_back({bdd_low(node), 0});
            } else if (top.next == 1) {
                top.next = 2;
                cube[var] = '1';
                stack.push_back({bdd_high(node), 0});
            } else {
                cube[var] = '-';
                stack.pop_back();
            }
        }
    }
    std::cout.flush();
}
