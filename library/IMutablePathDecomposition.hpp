#ifndef QUARN_IMUTABLE_PATH_DECOMPOSITION_HPP
#define QUARN_IMUTABLE_PATH_DECOMPOSITION_HPP

#include "IMutableTreeDecomposition.hpp"
#include "IPath.hpp"

namespace quarn {

// A tree decomposition whose tree is a path. Nothing implements it yet; it
// offers the queries and changes of a mutable tree decomposition.
class IMutablePathDecomposition : public virtual IMutableTreeDecomposition, public virtual IPath {
public:
    IMutablePathDecomposition *clone() const override = 0;
};

} // namespace quarn

#endif
