#ifndef QUARN_SET_COVER_ALGORITHM_FACTORY_HPP
#define QUARN_SET_COVER_ALGORITHM_FACTORY_HPP

#include "ISetCoverAlgorithm.hpp"

namespace quarn {

// Process-wide holder of the ISetCoverAlgorithm template; hands out clones that the caller owns.
class SetCoverAlgorithmFactory {
public:
    static SetCoverAlgorithmFactory &instance();

    SetCoverAlgorithmFactory(const SetCoverAlgorithmFactory &) = delete;
    SetCoverAlgorithmFactory &operator=(const SetCoverAlgorithmFactory &) = delete;

    ~SetCoverAlgorithmFactory();

    // A new clone of the template, owned by the caller.
    ISetCoverAlgorithm *getSetCoverAlgorithm() const;

    // Takes ownership; null throws and keeps the old template, the held
    // template itself changes nothing.
    void setConstructionTemplate(ISetCoverAlgorithm *constructionTemplate);

private:
    SetCoverAlgorithmFactory();

    ISetCoverAlgorithm *constructionTemplate_;
};

} // namespace quarn

#endif
