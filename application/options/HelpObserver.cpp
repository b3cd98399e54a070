/*
 * Turns a used help flag into the usage text and exit status 0, and otherwise lets the run
 * continue.
 */
#include "options/HelpObserver.hpp"

#include <cstdlib>

#include "Application.hpp"

namespace options {

HelpObserver::HelpObserver(const Application &application, const Option &helpOption)
    : application_(application), helpOption_(helpOption) {}

void HelpObserver::notify() {
    if (!helpOption_.used)
        return;
    application_.usage();
    std::exit(0);
}

} // namespace options
