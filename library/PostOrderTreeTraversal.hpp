#ifndef QUARN_POSTORDERTREETRAVERSAL_HPP
#define QUARN_POSTORDERTREETRAVERSAL_HPP

#include "ITreeTraversal.hpp"

namespace quarn {

// Reports a node after all of its children, children from the last position
// down to the first. The child lists are re-read at every step and a reported
// node's parent comes from the stack, so the callback may remove the node it
// was just given (a leaf by then): the positions still to visit lie below it.
class PostOrderTreeTraversal : public virtual ITreeTraversal {
public:
    PostOrderTreeTraversal() = default;
    ~PostOrderTreeTraversal() override = default;

    void traverse(const IPath &path, const Callback &callback) const override;
    void traverse(const IPath &path, const Callback &callback, vertex_t start) const override;
    void traverse(const ITree &tree, const Callback &callback) const override;
    void traverse(const ITree &tree, const Callback &callback, vertex_t start) const override;
};

} // namespace quarn

#endif
