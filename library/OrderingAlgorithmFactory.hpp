#ifndef QUARN_ORDERING_ALGORITHM_FACTORY_HPP
#define QUARN_ORDERING_ALGORITHM_FACTORY_HPP

#include "IOrderingAlgorithm.hpp"

namespace quarn {

// Process-wide holder of the IOrderingAlgorithm template; hands out clones that the caller owns.
class OrderingAlgorithmFactory {
public:
    static OrderingAlgorithmFactory &instance();

    OrderingAlgorithmFactory(const OrderingAlgorithmFactory &) = delete;
    OrderingAlgorithmFactory &operator=(const OrderingAlgorithmFactory &) = delete;

    ~OrderingAlgorithmFactory();

    // A new clone of the template, owned by the caller.
    IOrderingAlgorithm *getOrderingAlgorithm() const;

    // Takes ownership; null throws and keeps the old template, the held
    // template itself changes nothing.
    void setConstructionTemplate(IOrderingAlgorithm *constructionTemplate);

private:
    OrderingAlgorithmFactory();

    IOrderingAlgorithm *constructionTemplate_;
};

} // namespace quarn

#endif
