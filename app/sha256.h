#pragma once
// SHA-256 (FIPS 180-4), for the check values of runs: none of the libraries the game ships with
// offers a hash, and a check value must come out the same on every system.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class Sha256 {
public:
    Sha256();
    void Add(const void* data, std::size_t size);
    void Add(const std::string& text) { Add(text.data(), text.size()); }
    // The digest as 64 lowercase hex digits; the hash takes nothing more after it.
    std::string HexDigest();

private:
    void Block(const uint8_t* block);

    std::array<uint32_t, 8> state;
    std::array<uint8_t, 64> pending{};
    std::size_t pendingSize = 0;
    uint64_t totalBytes = 0;
};
