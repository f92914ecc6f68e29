// The system-version query that themed controls ask before choosing a look: the answer is a version in
// the packed form 0xMMmp (0x1040 for 10.4.0). The platform has no such version, so the default query
// always fails and callers take the look meant for an unknown system; tests install answers.
#pragma once

#include <cstdint>
#include <memory>

class SystemVersion {
public:
    virtual ~SystemVersion();
    // True and the version when the system tells it; false when it does not.
    virtual bool query(int32_t& version) const = 0;

    static std::unique_ptr<SystemVersion> makeDefault();
};
