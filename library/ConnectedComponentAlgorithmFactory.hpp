#ifndef QUARN_CONNECTED_COMPONENT_ALGORITHM_FACTORY_HPP
#define QUARN_CONNECTED_COMPONENT_ALGORITHM_FACTORY_HPP

#include "IConnectedComponentAlgorithm.hpp"

namespace quarn {

// Process-wide holder of the IConnectedComponentAlgorithm template; hands out clones that the caller owns.
class ConnectedComponentAlgorithmFactory {
public:
    static ConnectedComponentAlgorithmFactory &instance();

    ConnectedComponentAlgorithmFactory(const ConnectedComponentAlgorithmFactory &) = delete;
    ConnectedComponentAlgorithmFactory &operator=(const ConnectedComponentAlgorithmFactory &) = delete;

    ~ConnectedComponentAlgorithmFactory();

    // A new clone of the template, owned by the caller.
    IConnectedComponentAlgorithm *getConnectedComponentAlgorithm() const;

    // Takes ownership; null throws and keeps the old template, the held
    // template itself changes nothing.
    void setConstructionTemplate(IConnectedComponentAlgorithm *constructionTemplate);

private:
    ConnectedComponentAlgorithmFactory();

    IConnectedComponentAlgorithm *constructionTemplate_;
};

} // namespace quarn

#endif
