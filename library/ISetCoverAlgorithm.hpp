#ifndef QUARN_ISET_COVER_ALGORITHM_HPP
#define QUARN_ISET_COVER_ALGORITHM_HPP

#include <vector>

#include "ConstCollection.hpp"
#include "Globals.hpp"

namespace quarn {

// Chooses sets of a family whose union holds every vertex to cover and answers
// their positions in the family, ascending. Vertices and sets are ascending
// sequences without repeats.
class ISetCoverAlgorithm {
public:
    virtual ~ISetCoverAlgorithm() = default;

    virtual ConstCollection<index_t> computeSetCover(const std::vector<vertex_t> &vertices,
                                                     const std::vector<std::vector<vertex_t>> &sets) const = 0;

    virtual ConstCollection<index_t> computeSetCover(const ConstCollection<vertex_t> &vertices,
                                                     const ConstCollection<ConstCollection<vertex_t>> &sets) const = 0;

    // A new copy owned by the caller.
    virtual ISetCoverAlgorithm *clone() const = 0;
};

} // namespace quarn

#endif
