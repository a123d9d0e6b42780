#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// A dotted numeric version with an optional pre-release tag ("2.1.2 rc1").
// A release is greater than any pre-release of the same number; tags compare
// case-insensitively as text (rc10 < rc2).
class Version {
public:
    Version(std::initializer_list<int> components, std::string prerelease = {});
    Version(std::vector<int> components, std::string prerelease = {});

    static Version parse(const std::string& text);

    int compare(const Version& other) const;
    bool operator>=(const Version& other) const { return compare(other) >= 0; }
    bool operator>(const Version& other) const { return compare(other) > 0; }
    bool operator<=(const Version& other) const { return compare(other) <= 0; }

    bool has_prerelease() const { return !prerelease_.empty(); }
    const std::string& prerelease_tag() const { return prerelease_; }
    const std::vector<int>& components() const { return components_; }

    std::string to_numeric_string() const;
    std::string to_string() const;

private:
    std::vector<int> components_;
    std::string prerelease_;
};

extern const Version APP_VERSION;
