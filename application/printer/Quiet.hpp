#pragma once

#include "Printer.hpp"

namespace printer {

// Only the default output: the result line, the models and the listings asked for.
class Quiet : public Printer {
public:
    Quiet(Application &application, bool isDefault);
    ~Quiet() override;
};

} // namespace printer
