#pragma once

namespace options {

// A truth value that options read when their conditions are tested. A module
// keeps one as its "selected" state; options hold pointers to it.
using Condition = bool;

} // namespace options
