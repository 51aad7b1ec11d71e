// SPDX-License-Identifier: MIT
#include "fontroom.h"

#include <cstddef>
#include <sys/mman.h>

namespace {

constexpr std::size_t RoomToLoadFonts = std::size_t(64) << 20;

}  // namespace

bool HasRoomToLoadFonts()
{
    void* room = ::mmap(nullptr, RoomToLoadFonts, PROT_NONE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED)
        return false;
    ::munmap(room, RoomToLoadFonts);
    return true;
}
