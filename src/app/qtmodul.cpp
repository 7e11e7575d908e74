/*
 * Finds the drawing module's shared library, opens it and asks its exported function for the table
 * of entry points. The search runs once per process: ladeQtModul keeps whatever lade returned,
 * null included, so a failed load is not tried again.
 */
#include "app/qtmodul.h"

#include "platform/meldung.h"

#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <system_error>

#ifndef VELTRANO_MODUL_INSTALLIERT
#define VELTRANO_MODUL_INSTALLIERT "../lib/veltrano"
#endif

namespace {

constexpr const char* ModulName = "libveltrano_oberflaeche.so";

const TQtModul* lade() {
    namespace fs = std::filesystem;
    std::error_code fehler;
    const fs::path programm = fs::read_symlink("/proc/self/exe", fehler);
    // If the link cannot be read, both candidate paths start at the working directory.
    const fs::path ordner = fehler ? fs::path(".") : programm.parent_path();
    std::string grund = "not found";
    for (const fs::path& p :
         {ordner / ModulName, ordner / VELTRANO_MODUL_INSTALLIERT / ModulName}) {
        if (!fs::exists(p, fehler)) continue;
        // RTLD_NOW resolves the module's symbols here, so a missing one fails this candidate and
        // not a later call.
        void* modul = ::dlopen(p.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!modul) {
            const char* d = ::dlerror();
            grund = d ? d : p.string();
            continue;
        }
        auto einsprung = reinterpret_cast<TQtModulEinsprung>(::dlsym(modul, QtModulEinsprung));
        if (einsprung) return einsprung();
        grund = p.string() + " has no entry";
    }
    Meldungsziel().zeige(TMeldungsArt::Fehler,
                         std::string("cannot load the drawing module ") + ModulName + ": " + grund);
    return nullptr;
}

} // namespace

const TQtModul* ladeQtModul() {
    static const TQtModul* modul = lade();
    return modul;
}
