#ifndef QUARN_LABELEDMULTIHYPERGRAPHFACTORY_HPP
#define QUARN_LABELEDMULTIHYPERGRAPHFACTORY_HPP

#include "IMutableLabeledMultiHypergraph.hpp"

#include <cstddef>

namespace quarn {

// Hands out labelled multi-hypergraphs as clones of an empty construction template (by default a
// LabeledMultiHypergraph, so products carry a copy of its labelings). Every product belongs to the caller.
class LabeledMultiHypergraphFactory {
public:
    static LabeledMultiHypergraphFactory &instance();

    ~LabeledMultiHypergraphFactory();
    LabeledMultiHypergraphFactory(const LabeledMultiHypergraphFactory &) = delete;
    LabeledMultiHypergraphFactory &operator=(const LabeledMultiHypergraphFactory &) = delete;

    IMutableLabeledMultiHypergraph *getLabeledMultiHypergraph() const;
    IMutableLabeledMultiHypergraph *getLabeledMultiHypergraph(std::size_t vertexCount) const;
    IMutableLabeledMultiHypergraph *getLabeledMultiHypergraph(const ILabeledMultiHypergraph &original) const;

    // Takes ownership of an empty template; a null or non-empty one is refused and stays the
    // caller's. Handing in the template already held changes nothing.
    void setConstructionTemplate(IMutableLabeledMultiHypergraph *newTemplate);

    IMutableLabeledMultiHypergraph *
    accessMutableLabeledMultiHypergraph(ILabeledMultiHypergraph &hypergraph) const;
    const IMutableLabeledMultiHypergraph *
    accessMutableLabeledMultiHypergraph(const ILabeledMultiHypergraph &hypergraph) const;

private:
    LabeledMultiHypergraphFactory();

    IMutableLabeledMultiHypergraph *constructionTemplate_;
};

} // namespace quarn

#endif
