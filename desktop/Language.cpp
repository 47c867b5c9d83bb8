#include "Language.h"

#include <cctype>

namespace leapling {

std::string languageCode(const std::string& name) {
    if (name == "C" || name == "POSIX" || name.starts_with("C.")) return "en";
    if (name.size() < 2) return {};
    std::string code;
    for (size_t i = 0; i < 2; ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (!std::isalpha(c)) return {};
        code += static_cast<char>(std::tolower(c));
    }
    return code;
}

std::string languageFromEnvironment(const std::function<const char*(const char*)>& getVariable) {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getVariable(variable);
        if (!value || !*value) continue;
        // LANGUAGE may list several ("de:en"); the first is the preferred one.
        const std::string code = languageCode(std::string(value).substr(0, std::string(value).find(':')));
        return code.empty() ? "en" : code;
    }
    return "en";
}

}  // namespace leapling
