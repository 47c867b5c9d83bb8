/*
 * Gives each test object its own folder under the system's temporary directory and deletes it with
 * everything in it when the object goes, so paths taken from it must not outlive it.
 */
#pragma once
// A fresh folder for one test's files, removed afterwards.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Text.h"

class TempDir {
public:
    TempDir() {
        static int counter = 0;
        // The process id separates test programs running at once, the counter separates folders
        // within one.
        path_ = std::filesystem::temp_directory_path() /
                ("contentgen-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    std::string file(const std::string& name, const std::string& text) const {
        std::string p = (path_ / name).string();
        contentgen::writeFile(p, text);
        return p;
    }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};
