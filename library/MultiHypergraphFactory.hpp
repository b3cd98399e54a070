#ifndef QUARN_MULTIHYPERGRAPHFACTORY_HPP
#define QUARN_MULTIHYPERGRAPHFACTORY_HPP

#include "IMutableMultiHypergraph.hpp"

#include <cstddef>

namespace quarn {

// Hands out multi-hypergraphs as clones of an empty construction template (by default a
// MultiHypergraph). Every product belongs to the caller.
class MultiHypergraphFactory {
public:
    static MultiHypergraphFactory &instance();

    ~MultiHypergraphFactory();
    MultiHypergraphFactory(const MultiHypergraphFactory &) = delete;
    MultiHypergraphFactory &operator=(const MultiHypergraphFactory &) = delete;

    IMutableMultiHypergraph *getMultiHypergraph() const;
    IMutableMultiHypergraph *getMultiHypergraph(std::size_t vertexCount) const;
    IMutableMultiHypergraph *getMultiHypergraph(const IMultiHypergraph &original) const;

    // Takes ownership of an empty template; a null or non-empty one is refused and stays the
    // caller's. Handing in the template already held changes nothing.
    void setConstructionTemplate(IMutableMultiHypergraph *newTemplate);

    IMutableMultiHypergraph *accessMutableMultiHypergraph(IMultiHypergraph &hypergraph) const;
    const IMutableMultiHypergraph *accessMutableMultiHypergraph(const IMultiHypergraph &hypergraph) const;

private:
    MultiHypergraphFactory();

    IMutableMultiHypergraph *constructionTemplate_;
};

} // namespace quarn

#endif
