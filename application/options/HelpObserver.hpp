#pragma once

#include "options/Observer.hpp"
#include "options/Option.hpp"

class Application;

namespace options {

// Prints the usage and ends the process when the help flag was given.
class HelpObserver : public Observer {
public:
    HelpObserver(const Application &application, const Option &helpOption);

    void notify() override;

private:
    const Application &application_;
    const Option &helpOption_;
};

} // namespace options
