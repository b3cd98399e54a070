/*
 * Counts for each vertex pair how many bags hold both, then improves an order by swapping pairs of
 * positions. computeVertexOrder() refills weights_ and vertexCount_, runs swapOrder() and inverts
 * the order it returns into a table from vertex to position. costs() and costsVertex() read the
 * same two members, so their answers change with the next computeVertexOrder() call.
 */
#include "ordering/MaxBagOrdering.hpp"

#include "ITreeDecomposition.hpp"
#include "NamedMultiHypergraph.hpp"
#include "Label.hpp"

#include <iostream>
#include <limits>
#include <utility>

namespace ordering {

MaxBagOrdering::MaxBagOrdering(Application& app, bool isDefault)
    : Ordering(app, "max-bag", "Vertices together in many bags are close in the ordering", isDefault) {}

std::int64_t MaxBagOrdering::costs(const std::vector<unsigned int>& order) const { return weights_.costs(order); }

std::int64_t MaxBagOrdering::costsVertex(const std::vector<unsigned int>& order, unsigned int position) const {
    return weights_.costsVertex(order.at(position), position, CooccurrenceWeights::positions(order, vertexCount_));
}

std::vector<quarn::vertex_t> MaxBagOrdering::swapOrder(const CooccurrenceWeights& weights,
                                                       std::vector<quarn::vertex_t> order,
                                                       const std::vector<int>& level, std::ostream& out) {
    std::vector<std::size_t> pos = CooccurrenceWeights::positions(order, level.size() - 1);
    const std::size_t n = order.size();
    std::int64_t cost = weights.costs(order);

    std::vector<std::int64_t> share(n);
    for (;;) {
        out << "c: " << cost << std::endl;
        for (std::size_t p = 0; p < n; ++p)
            share[p] = weights.costsVertex(order[p], p, pos);
        std::int64_t best = std::numeric_limits<std::int64_t>::max();
        std::size_t bestI = 0, bestJ = 0;
        for (std::size_t i = 0; i + 1 < n; ++i) {
            for (std::size_t j = i + 1; j < n; ++j) {
                const quarn::vertex_t a = order[i], b = order[j];
                // Score the swapped order in place, then undo.
                pos[a] = j;
                pos[b] = i;
                std::int64_t swapped = weights.costsVertex(b, i, pos) + weights.costsVertex(a, j, pos);
                pos[a] = i;
                pos[b] = j;
                // The factor 2 is there because cost counts each pair from both ends. The pair (a,
                // b) keeps its distance, so it cancels out. Order 1, 2, 3 with weight 1 between 1
                // and 3 costs 2; swapping the first two scores 2 - 2 * 1 - 0 + 0 = 0.
                std::int64_t score = cost - 2 * share[i] - 2 * share[j] + 2 * swapped;
                if (score < best) {
                    best = score;
                    bestI = i;
                    bestJ = j;
                }
                if (score == best && level[b] > level[a]) {
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        // Only a strictly lower cost is accepted, so no order comes back and the loop ends. With
        // fewer than two vertices no swap is scored, best keeps its maximum and one pass is made.
        if (best >= cost)
            break;
        cost = best;
        std::swap(order[bestI], order[bestJ]);
        pos[order[bestI]] = bestI;
        pos[order[bestJ]] = bestJ;
    }

    return order;
}

std::vector<int> MaxBagOrdering::computeVertexOrder(
    const std::shared_ptr<quarn::NamedMultiHypergraph<std::string, std::string>>& hypergraph,
    const std::shared_ptr<quarn::ITreeDecomposition>& decomposition) const {
    vertexCount_ = hypergraph->vertexCount();
    weights_ = CooccurrenceWeights(vertexCount_);
    for (quarn::vertex_t t : decomposition->vertices()) {
        std::vector<quarn::vertex_t> bag = decomposition->bagContentVector(t);
        // The loops visit both (u, x) and (x, u), which gives the symmetric weights that the score
        // in swapOrder() relies on; add() drops u == x.
        for (quarn::vertex_t u : bag)
            for (quarn::vertex_t x : bag)
                weights_.add(u, x);
    }

    std::vector<quarn::vertex_t> order;
    std::vector<int> level(vertexCount_ + 1, 0);
    for (quarn::vertex_t v : hypergraph->vertices()) {
        order.push_back(v);
        // The cast to a reference throws std::bad_cast if the label is not a Label<int>.
        level.at(v) = dynamic_cast<const quarn::Label<int>&>(hypergraph->vertexLabel("level", v)).value();
    }
    order = swapOrder(weights_, std::move(order), level, std::cout);
    const std::size_t n = order.size();

    std::vector<int> result(vertexCount_ + 1, 0);
    for (std::size_t i = 0; i < n; ++i)
        result.at(order[i]) = static_cast<int>(i);
    return result;
}

} // namespace ordering
