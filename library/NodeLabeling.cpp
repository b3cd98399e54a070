/*
 * Computes labels for a single decomposition node and stores them in the decomposition. The public
 * overloads for tree and graph decompositions all lead to one template, which reads the node's bag
 * and current labels, runs the function and stores the result.
 */
#include "NodeLabeling.hpp"

#include <memory>

namespace quarn {

namespace {

template <typename Decomposition>
void labelNode(Decomposition &decomposition, vertex_t node, const ILabelingFunction &labelingFunction) {
    // Declared outside the block so that it outlives the exported labels, which are freed before
    // the new label is stored.
    std::unique_ptr<ILabel> label;
    {
        std::unique_ptr<ILabelCollection> labels(decomposition.labelings().exportVertexLabelCollection(node));
        label.reset(labelingFunction.computeLabel(decomposition.bagContentVector(node), *labels));
    }
    // Fetched before release(), so the unique_ptr still frees the label if name() throws.
    std::string name = labelingFunction.name();
    // The decomposition owns the label from here on, also when storing fails.
    decomposition.setVertexLabel(name, node, label.release());
}

} // namespace

void applyLabelingFunctions(IMutableTreeDecomposition &decomposition, vertex_t node,
                            const std::vector<ILabelingFunction *> &labelingFunctions) {
    // Entries are dereferenced unchecked and must not be null; an empty list does nothing.
    for (const ILabelingFunction *function : labelingFunctions) {
        labelNode(decomposition, node, *function);
    }
}

void applyLabelingFunctions(IMutableGraphDecomposition &decomposition, vertex_t node,
                            const std::vector<ILabelingFunction *> &labelingFunctions) {
    for (const ILabelingFunction *function : labelingFunctions) {
        labelNode(decomposition, node, *function);
    }
}

void applyLabelingFunction(IMutableTreeDecomposition &decomposition, vertex_t node,
                           const ILabelingFunction &labelingFunction) {
    labelNode(decomposition, node, labelingFunction);
}

void applyLabelingFunction(IMutableGraphDecomposition &decomposition, vertex_t node,
                           const ILabelingFunction &labelingFunction) {
    labelNode(decomposition, node, labelingFunction);
}

} // namespace quarn
