/*
 * Opens shared libraries at run time with dlopen and looks up addresses in them. FindAll opens
 * every library before it resolves the first name, and stops at the first failure with a message.
 */
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

namespace eng {

SharedLibrary::SharedLibrary(const char* soname) {
    // Local binding: its symbols stay out of the program's global scope.
    handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        error_ = why ? why : std::string(soname) + " could not be opened";
    }
}

void* SharedLibrary::Symbol(const char* name) const {
    // On common platforms a null handle makes dlsym search the program's global scope, so a failed
    // open has to answer nullptr here.
    return handle_ ? dlsym(handle_, name) : nullptr;
}

bool SharedLibrary::FindAll(const char* what, std::initializer_list<const char*> sonames,
                            const std::vector<const char*>& names, std::vector<void*>& found, std::string& error) {
    // These objects die on return, but no destructor calls dlclose, so the addresses in `found`
    // stay valid.
    std::vector<SharedLibrary> libs;
    for (const char* soname : sonames) {
        libs.emplace_back(soname);
        if (!libs.back().IsOpen()) {
            error = std::string(what) + " is not installed (" + libs.back().Error() + ")";
            return false;
        }
    }
    found.clear();
    for (const char* name : names) {
        void* p = nullptr;
        for (const auto& lib : libs)
            if ((p = lib.Symbol(name))) break;
        if (!p) {
            error = std::string(what) + " lacks " + name;
            return false;
        }
        found.push_back(p);
    }
    return true;
}

}  // namespace eng
