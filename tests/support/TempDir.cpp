/*
 * Makes the folder with mkdtemp and removes it on destruction, dropping removal errors; a
 * moved-from object's path is empty and removes nothing.
 */
#include "support/TempDir.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace testsupport {

TempDir::TempDir() {
    std::string templ = (std::filesystem::temp_directory_path() / "roomescape-test-XXXXXX").string();
    if (!::mkdtemp(templ.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = templ;
}

TempDir::~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace testsupport
