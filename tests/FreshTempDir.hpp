#pragma once
// A new, empty folder of this test's own under the system's temporary folder. Its name is made
// by mkdtemp, so two users (or two runs) on one machine never share or block each other's folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

inline std::filesystem::path freshTempDir(const std::string& prefix) {
    std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(tmpl.data())) {
        ADD_FAILURE() << "cannot make a temporary folder from " << tmpl;
        return {};
    }
    return tmpl;
}
