#ifndef QUARN_HYPERGRAPHFACTORY_HPP
#define QUARN_HYPERGRAPHFACTORY_HPP

#include "IMutableHypergraph.hpp"

#include <cstddef>

namespace quarn {

// Hands out hypergraphs without repeated hyperedges as clones of an empty construction template
// (by default a Hypergraph). Every product belongs to the caller.
class HypergraphFactory {
public:
    static HypergraphFactory &instance();

    ~HypergraphFactory();
    HypergraphFactory(const HypergraphFactory &) = delete;
    HypergraphFactory &operator=(const HypergraphFactory &) = delete;

    IMutableHypergraph *getHypergraph() const;
    IMutableHypergraph *getHypergraph(std::size_t vertexCount) const;
    IMutableHypergraph *getHypergraph(const IHypergraph &original) const;
    IMutableHypergraph *getHypergraph(const IMultiHypergraph &original) const;

    // Takes ownership of an empty template; a null or non-empty one is refused and stays the
    // caller's. Handing in the template already held changes nothing.
    void setConstructionTemplate(IMutableHypergraph *newTemplate);

    IMutableHypergraph *accessMutableHypergraph(IHypergraph &hypergraph) const;
    const IMutableHypergraph *accessMutableHypergraph(const IHypergraph &hypergraph) const;

private:
    HypergraphFactory();

    IMutableHypergraph *constructionTemplate_;
};

} // namespace quarn

#endif
