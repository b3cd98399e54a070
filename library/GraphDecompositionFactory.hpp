#ifndef QUARN_GRAPHDECOMPOSITIONFACTORY_HPP
#define QUARN_GRAPHDECOMPOSITIONFACTORY_HPP

#include "IGraphDecomposition.hpp"
#include "IMutableGraphDecomposition.hpp"

namespace quarn {

// Hands out graph decompositions as clones of an empty construction template.
class GraphDecompositionFactory {
public:
    static GraphDecompositionFactory &instance();

    GraphDecompositionFactory(const GraphDecompositionFactory &) = delete;
    GraphDecompositionFactory &operator=(const GraphDecompositionFactory &) = delete;

    // A new empty decomposition; the caller owns it.
    IMutableGraphDecomposition *getGraphDecomposition() const;
    // A new copy of the given decomposition (nodes, edges, bags and all labels).
    IMutableGraphDecomposition *getGraphDecomposition(const IGraphDecomposition &original) const;

    // Takes ownership of an empty template; refuses null or a non-empty one,
    // which then stays the caller's.
    void setConstructionTemplate(IMutableGraphDecomposition *newTemplate);

    // The object itself as a mutable decomposition, null if it is none.
    IMutableGraphDecomposition *accessMutableGraphDecomposition(IGraphDecomposition &decomposition) const;
    const IMutableGraphDecomposition *
    accessMutableGraphDecomposition(const IGraphDecomposition &decomposition) const;

private:
    GraphDecompositionFactory();
    ~GraphDecompositionFactory();

    IMutableGraphDecomposition *template_; // owned, never null
};

} // namespace quarn

#endif
