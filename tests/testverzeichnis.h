/*
 * Gives a test its own folder in the system's temporary directory: the constructor creates it,
 * operator/ turns a name into a path string inside it, and the destructor deletes it. The free
 * functions work on such paths.
 */
#pragma once
// A fresh directory per test, removed with everything in it afterwards, and
// byte-exact file helpers.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class TTestVerzeichnis {
  public:
    TTestVerzeichnis() {
        std::string muster =
            (std::filesystem::temp_directory_path() / "veltrano-test-XXXXXX").string();
        // mkdtemp replaces the X's in place, so muster holds the real path afterwards.
        if (!::mkdtemp(muster.data())) std::abort();
        Pfad = muster;
    }
    ~TTestVerzeichnis() {
        std::error_code ec;
        // A test may have taken the folder's rights away, and without them its entries could not
        // be removed; ec keeps both calls from throwing.
        std::filesystem::permissions(Pfad, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(Pfad, ec);
    }
    TTestVerzeichnis(const TTestVerzeichnis&) = delete;
    TTestVerzeichnis& operator=(const TTestVerzeichnis&) = delete;

    std::string operator/(const std::string& name) const { return (Pfad / name).string(); }
    const std::filesystem::path& pfad() const { return Pfad; }

  private:
    std::filesystem::path Pfad;
};

inline void schreibeBytes(const std::string& pfad, const std::string& bytes) {
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string liesBytes(const std::string& pfad) {
    // A file that cannot be opened reads as empty.
    std::ifstream ein(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// The names of what the folder holds, sorted.
inline std::vector<std::string> dateinamen(const std::filesystem::path& ordner) {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(ordner))
        namen.push_back(e.path().filename().string());
    // directory_iterator promises no order.
    std::sort(namen.begin(), namen.end());
    return namen;
}
