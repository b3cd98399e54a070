#ifndef TDQSAT_ORDERING_MINCUTORDERING_HPP
#define TDQSAT_ORDERING_MINCUTORDERING_HPP

#include "Ordering.hpp"

#include "Globals.hpp"
#include "Hyperedge.hpp"

#include <vector>

namespace ordering {

// Orders the BDD variables by recursive bisection of the input hypergraph: the vertices are
// split into a left and a right part so that few clauses cross, under a 40 % balance rule, the
// left part comes first and both parts are ordered the same way. Crossing clauses go down to
// both sub-problems as outer edges, which count as cut while they touch the far side.
// Every split writes three lines ("rec done: ", " L: ", " R: ") to standard output.
//
// Cost: each improvement round scores every vertex against every clause of the call, and a call
// makes up to n rounds, so O(n^2 * |E|) per call; membership is tested with a side table, not by
// scanning the parts.
class MinCutOrdering : public Ordering {
public:
    MinCutOrdering(Application& app, bool isDefault);

    std::vector<int>
    computeVertexOrder(const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>>& hypergraph,
                       const std::shared_ptr<quarn::ITreeDecomposition>& decomposition) const override;

    // The vertices of V in their new order; every hyperedge of E lies within V.
    std::vector<quarn::vertex_t> minCutRec(const std::vector<quarn::vertex_t>& V,
                                           const std::vector<quarn::Hyperedge>& E,
                                           const std::vector<quarn::Hyperedge>& O, bool outerOnLeft) const;

    // Some vertex of e is in S.
    bool edgeContained(const std::vector<quarn::vertex_t>& S, const quarn::Hyperedge& e) const;
    // Some vertex of e other than v is in S.
    bool edgeContainedRemoved(const std::vector<quarn::vertex_t>& S, quarn::vertex_t v,
                              const quarn::Hyperedge& e) const;
    // e would touch S if v were added to S.
    bool edgeContainedAdditional(const std::vector<quarn::vertex_t>& S, quarn::vertex_t v,
                                 const quarn::Hyperedge& e) const;

private:
    struct Split;
    std::vector<quarn::vertex_t> recurse(Split& scratch, const std::vector<quarn::vertex_t>& V,
                                         const std::vector<quarn::Hyperedge>& E,
                                         const std::vector<quarn::Hyperedge>& O, bool outerOnLeft) const;
};

} // namespace ordering

#endif
