#pragma once

#include <dlfcn.h>
#include <link.h>

#include <cstddef>

// Keeps every library loaded now (the GL driver among them) in memory until the process ends, so the leak
// checker can still name the driver's own allocations at exit and its suppressions apply.
inline void pin_loaded_libraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0])
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
