/*
 * Names the "quiet" printer and overrides none of the base class's reporting.
 */
#include "printer/Quiet.hpp"

namespace printer {

Quiet::Quiet(Application &application, bool isDefault)
    : Printer(application, "quiet", "Only print the result", isDefault) {}

Quiet::~Quiet() = default;

} // namespace printer
