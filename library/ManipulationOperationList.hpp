#ifndef QUARN_MANIPULATION_OPERATION_LIST_HPP
#define QUARN_MANIPULATION_OPERATION_LIST_HPP

#include <cstddef>
#include <unordered_set>
#include <utility>
#include <vector>

#include "IDecompositionManipulationOperation.hpp"
#include "ILabelingFunction.hpp"

namespace quarn {

// The labeling functions and the operations of one kind (Operation) that an
// algorithm or factory owns, each list in the order of adoption. An object
// that is both a labeling function and an operation sits in both lists but is
// owned once: it is cloned once and deleted once. Objects are compared by
// their most-derived address, since the two list entries point at different
// subobjects.
template <typename Operation> class ManipulationOperationList {
public:
    ManipulationOperationList() = default;

    // Clones every held object once, keeping both orders.
    ManipulationOperationList(const ManipulationOperationList &other) {
        try {
            labelingFunctions_.reserve(other.labelingFunctions_.size());
            for (const ILabelingFunction *function : other.labelingFunctions_) {
                labelingFunctions_.push_back(function->clone());
            }
            for (const Operation *operation : other.operations_) {
                std::size_t shared = other.labelingFunctionIndex(operation);
                Operation *copy = nullptr;
                if (shared < labelingFunctions_.size()) {
                    copy = dynamic_cast<Operation *>(labelingFunctions_[shared]);
                }
                if (copy == nullptr) {
                    copy = operation->clone();
                }
                operations_.push_back(copy);
            }
        } catch (...) {
            clear();
            throw;
        }
    }

    ManipulationOperationList &operator=(const ManipulationOperationList &) = delete;

    ~ManipulationOperationList() { clear(); }

    const std::vector<ILabelingFunction *> &labelingFunctions() const { return labelingFunctions_; }
    const std::vector<Operation *> &operations() const { return operations_; }

    // Null is ignored; an object of neither kind is not kept (and not owned).
    void add(IDecompositionManipulationOperation *object) {
        sort(object, labelingFunctions_, operations_);
    }

    void add(const std::vector<IDecompositionManipulationOperation *> &objects) {
        for (IDecompositionManipulationOperation *object : objects) {
            add(object);
        }
    }

    // Deletes the held objects that the new list does not hold again.
    void set(const std::vector<IDecompositionManipulationOperation *> &objects) {
        std::unordered_set<const void *> kept;
        for (IDecompositionManipulationOperation *object : objects) {
            if (object != nullptr) {
                kept.insert(dynamic_cast<const void *>(object));
            }
        }
        std::vector<ILabelingFunction *> functions;
        std::vector<Operation *> operations;
        functions.swap(labelingFunctions_);
        operations.swap(operations_);
        deleteOnce(functions, operations, kept);
        add(objects);
    }

    // Whether the operation is held as a labeling function as well.
    bool isLabelingFunction(const Operation *operation) const {
        return labelingFunctionIndex(operation) < labelingFunctions_.size();
    }

    // Sorts a borrowed list into its two kinds.
    static void sort(const std::vector<IDecompositionManipulationOperation *> &objects,
                     std::vector<ILabelingFunction *> &functions, std::vector<Operation *> &operations) {
        for (IDecompositionManipulationOperation *object : objects) {
            sort(object, functions, operations);
        }
    }

private:
    static void sort(IDecompositionManipulationOperation *object, std::vector<ILabelingFunction *> &functions,
                     std::vector<Operation *> &operations) {
        if (object == nullptr) {
            return;
        }
        if (ILabelingFunction *function = dynamic_cast<ILabelingFunction *>(object)) {
            functions.push_back(function);
        }
        if (Operation *operation = dynamic_cast<Operation *>(object)) {
            operations.push_back(operation);
        }
    }

    std::size_t labelingFunctionIndex(const Operation *operation) const {
        const void *address = dynamic_cast<const void *>(operation);
        for (std::size_t i = 0; i < labelingFunctions_.size(); ++i) {
            if (dynamic_cast<const void *>(labelingFunctions_[i]) == address) {
                return i;
            }
        }
        return labelingFunctions_.size();
    }

    // Addresses are all taken before the first deletion: a deleted dual
    // object can no longer be asked for its most-derived address.
    static void deleteOnce(std::vector<ILabelingFunction *> &functions, std::vector<Operation *> &operations,
                           std::unordered_set<const void *> &spared) {
        std::vector<std::pair<const void *, IDecompositionManipulationOperation *>> owned;
        owned.reserve(functions.size() + operations.size());
        for (ILabelingFunction *function : functions) {
            owned.emplace_back(dynamic_cast<const void *>(function), function);
        }
        for (Operation *operation : operations) {
            owned.emplace_back(dynamic_cast<const void *>(operation), operation);
        }
        functions.clear();
        operations.clear();
        for (const auto &entry : owned) {
            if (spared.insert(entry.first).second) {
                delete entry.second;
            }
        }
    }

    void clear() {
        std::unordered_set<const void *> deleted;
        deleteOnce(labelingFunctions_, operations_, deleted);
    }

    std::vector<ILabelingFunction *> labelingFunctions_;
    std::vector<Operation *> operations_;
};

} // namespace quarn

#endif
