#ifndef QUARN_PREORDERTREETRAVERSAL_HPP
#define QUARN_PREORDERTREETRAVERSAL_HPP

#include "ITreeTraversal.hpp"

namespace quarn {

// Reports a node before its children, children in ascending position.
// Iterative: the stack holds one entry per ancestor of the current node.
class PreOrderTreeTraversal : public virtual ITreeTraversal {
public:
    PreOrderTreeTraversal() = default;
    ~PreOrderTreeTraversal() override = default;

    void traverse(const IPath &path, const Callback &callback) const override;
    void traverse(const IPath &path, const Callback &callback, vertex_t start) const override;
    void traverse(const ITree &tree, const Callback &callback) const override;
    void traverse(const ITree &tree, const Callback &callback, vertex_t start) const override;
};

} // namespace quarn

#endif
