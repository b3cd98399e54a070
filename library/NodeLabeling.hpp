#ifndef QUARN_NODE_LABELING_HPP
#define QUARN_NODE_LABELING_HPP

#include <vector>

#include "Globals.hpp"
#include "ILabelingFunction.hpp"
#include "IMutableGraphDecomposition.hpp"
#include "IMutableTreeDecomposition.hpp"

namespace quarn {

// Labels one node: each function, in list order, gets the node's bag and a fresh
// export of its labels (so it sees what earlier functions stored) and its result
// is stored under the function's name, replacing an older label of that name.
void applyLabelingFunctions(IMutableTreeDecomposition &decomposition, vertex_t node,
                            const std::vector<ILabelingFunction *> &labelingFunctions);
void applyLabelingFunctions(IMutableGraphDecomposition &decomposition, vertex_t node,
                            const std::vector<ILabelingFunction *> &labelingFunctions);

void applyLabelingFunction(IMutableTreeDecomposition &decomposition, vertex_t node,
                           const ILabelingFunction &labelingFunction);
void applyLabelingFunction(IMutableGraphDecomposition &decomposition, vertex_t node,
                           const ILabelingFunction &labelingFunction);

} // namespace quarn

#endif
