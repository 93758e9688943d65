// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>

// A fuzz target's assertion: whatever the build, a broken rule stops the
// fuzzer on the input that broke it.
inline void Check(bool holds)
{
    if (!holds)
        std::abort();
}
