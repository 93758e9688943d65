// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// Bytes the process has allocated and not freed: for checking that memory
// stays flat over a long run, by a figure that does not depend on timing.
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count; g++ ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
inline std::size_t HeapBytes()
{
    return __sanitizer_get_current_allocated_bytes();
}
#else
#include <malloc.h>
inline std::size_t HeapBytes()
{
    // Large blocks are mapped on their own and counted apart.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}
#endif
